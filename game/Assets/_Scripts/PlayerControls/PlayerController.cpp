/*
 * Moves a rigidbody from keyboard or joystick input, with crouching, running, jumping, footsteps
 * and two camera views. Update checks the ground and turns input into moveDirection and isRunning;
 * FixedUpdate reads those fields to set the velocity, ease the height and turn the body. Joystick
 * events only store their vector, which Update picks up on its next mobile pass. Footsteps look up
 * the ground at the same point as the ground check, then choose clips by terrain layer or object
 * tag. Start must find the rigidbody, or both update loops stay idle.
 */
#include "_Scripts/PlayerControls/PlayerController.h"

#include <cctype>
#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/Master/VorlenSDK.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Format.h"

namespace game {

namespace {

constexpr float kGroundedPull = 20.0f;  // extra downward acceleration on the ground
constexpr float kTurnRate = 10.0f;      // fraction of the facing turn per second of physics time
constexpr float kFacingGoalPeriod = 0.2f;

// Compares byte by byte. The casts matter because tolower is undefined for negative values other
// than EOF, which a plain char above 127 may become.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

void PlayerController::Describe(engine::TypeBuilder<PlayerController>& type) {
  type.Field("moveSpeed", &PlayerController::moveSpeed)
      .Field("standHeight", &PlayerController::standHeight)
      .Field("canJump", &PlayerController::canJump)
      .Field("jumpForce", &PlayerController::jumpForce)
      .Field("groundCheckDistance", &PlayerController::groundCheckDistance)
      .Field("canRun", &PlayerController::canRun)
      .Field("runSpeed", &PlayerController::runSpeed)
      .Field("speedText", &PlayerController::speedText)
      .Field("groundMask", &PlayerController::groundMask)
      .Field("groundCheckDirection", &PlayerController::groundCheckDirection)
      .Field("groundCheckOffset", &PlayerController::groundCheckOffset)
      .Field("crouchHeight", &PlayerController::crouchHeight)
      .Field("crouchSpeed", &PlayerController::crouchSpeed)
      .Field("crouchMovementSpeed", &PlayerController::crouchMovementSpeed)
      .Field("surfaceAudios", &PlayerController::surfaceAudios)
      .Field("defaultFootstepSounds", &PlayerController::defaultFootstepSounds)
      .Field("footstepInterval", &PlayerController::footstepInterval)
      .Field("footstepVolume", &PlayerController::footstepVolume)
      .Field("onMobilePlatform", &PlayerController::onMobilePlatform)
      .Field("onPCPlatform", &PlayerController::onPCPlatform)
      .Field("canvas", &PlayerController::canvas)
      .Field("runField", &PlayerController::runField)
      .Field("movementJoystick", &PlayerController::movementJoystick)
      .Field("animator", &PlayerController::animator)
      .Field("firstPersonCamera", &PlayerController::firstPersonCamera)
      .Field("thirdPersonCamera", &PlayerController::thirdPersonCamera)
      .Field("isThirdPerson", &PlayerController::isThirdPerson)
      .Field("weapons", &PlayerController::weapons)
      .Operation("ToggleCameraView", &PlayerController::ToggleCameraView)
      .Operation("ToggleCrouch", &PlayerController::ToggleCrouch)
      .Operation("Jump", &PlayerController::Jump)
      .Operation("SetSpeed", &PlayerController::SetSpeed);
}

void PlayerController::Awake() {
  // The platform is read once; it selects the input path in Update and the walking test for the
  // animator.
  isMobile = brenwick5::VorlenGames::VorlenSDK::Device()->IsMobile();
  if (isMobile) {
    onMobilePlatform.Invoke();
  } else {
    onPCPlatform.Invoke();
  }
}

void PlayerController::Start() {
  rb = GetComponent<engine::Rigidbody>();
  if (!rb) {
    engine::Debug::LogError("Rigidbody component not found on " + gameObject().name());
    return;
  }
  // The body is turned through its transform, so physics must not tip or spin it on contact.
  rb->SetFreezeRotation(true);
  currentHeight = standHeight;
  targetHeight = standHeight;
  // The footsteps play through the mixer the body's own sounds use, so the sound switch mutes them.
  const engine::AudioSource* bodySound = GetComponent<engine::AudioSource>();
  std::shared_ptr<engine::AudioMixer> output = bodySound != nullptr ? bodySound->output() : nullptr;
  engine::AudioSource& source = gameObject().AddComponent<engine::AudioSource>();
  source.SetOutput(std::move(output));
  source.SetSpatialBlend(1.0f);
  source.SetVolume(footstepVolume);
  audioSource = &source;
  if (movementJoystick) {
    // The callback holds a bare this pointer, so the id is kept for OnDestroy to remove it;
    // otherwise a joystick that outlives the player would call into a destroyed object.
    joystickListener = movementJoystick->OnJoystickDragged.AddListener([this](engine::Vector2 input) {
      OnJoystickMoved(input);
    });
  }
  speedText->SetText(engine::Format("{0}", moveSpeed));
}

void PlayerController::OnDestroy() {
  if (movementJoystick) movementJoystick->OnJoystickDragged.RemoveListener(joystickListener);
}

// The vector stays until the next event. A stick held still keeps the player moving, and the (0,
// 0) sent at release stops it.
void PlayerController::OnJoystickMoved(engine::Vector2 input) { joystickInput = input; }

engine::Vector3 PlayerController::GroundCheckCentre() const {
  return transform().position() + groundCheckDirection * groundCheckOffset;
}

// Movement follows the third-person camera when that view is on and the camera is set; otherwise
// it follows the body's own facing. MoveRight makes the same choice, so the two axes belong to one
// frame of reference.
engine::Vector3 PlayerController::MoveForward() const {
  return isThirdPerson && thirdPersonCamera ? thirdPersonCamera->GetCameraForward() : transform().forward();
}

engine::Vector3 PlayerController::MoveRight() const {
  return isThirdPerson && thirdPersonCamera ? thirdPersonCamera->GetCameraRight() : transform().right();
}

void PlayerController::Update() {
  // Every step moves the body; without it the start already reported the fault.
  if (!rb) return;
  // The ground check comes first because Jump and PlayFootsteps use its result in this same frame.
  // A jump called from outside uses the result of the latest Update.
  isGrounded = engine::Physics::CheckSphere(GroundCheckCentre(), groundCheckDistance, groundMask);
  if (isMobile) {
    ReadMobileInput();
  } else {
    ReadDesktopInput();
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) ToggleCrouch();
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Jump();
  }
  PlayFootsteps();
}

void PlayerController::ReadMobileInput() {
  // The run field overrides the stick: while it is held the player runs straight ahead, whatever
  // the stick's direction.
  if (canRun && runField && runField->InRunField()) {
    isRunning = true;
    moveDirection = MoveForward();
    return;
  }
  isRunning = false;
  moveDirection = MoveRight() * joystickInput.x + MoveForward() * joystickInput.y;
}

void PlayerController::ReadDesktopInput() {
  const float h = engine::Input::GetAxisRaw("Horizontal");
  const float v = engine::Input::GetAxisRaw("Vertical");
  moveDirection = MoveRight() * h + MoveForward() * v;
  if (canRun) {
    isRunning = engine::Input::GetKey(engine::KeyCode::LeftShift) || engine::Input::GetKey(engine::KeyCode::RightShift);
  }
  // The view changes after moveDirection is computed, so the new camera's axes take effect from
  // the next frame.
  if (engine::Input::GetKeyDown(engine::KeyCode::V)) ToggleCameraView();
}

// Only the goal changes here; EaseHeight brings the body to it over the following physics steps.
void PlayerController::ToggleCrouch() {
  isCrouching = !isCrouching;
  targetHeight = isCrouching ? crouchHeight : standHeight;
}

void PlayerController::Jump() {
  // The impulse changes the vertical velocity, which Move carries over unchanged, so the jump is
  // not lost at the next physics step.
  if (isGrounded && canJump) rb->AddForce(engine::Vector3::up() * jumpForce, engine::ForceMode::Impulse);
}

// Changes the walking speed and its label; running and crouching keep speeds of their own.
void PlayerController::SetSpeed(float speed) {
  moveSpeed = speed;
  speedText->SetText(engine::Format("{0}", moveSpeed));
}

void PlayerController::FixedUpdate() {
  if (!rb) return;
  Move();
  EaseHeight();
  if (isThirdPerson && thirdPersonCamera) Face();
}

void PlayerController::Move() {
  float speed = moveSpeed;
  // Crouching wins over running.
  if (isCrouching) {
    // On desktop isRunning is not refreshed while canRun is off, so the permission is tested again
    // here.
    speed = crouchMovementSpeed;
  } else if (isRunning && canRun) {
    speed = runSpeed;
  }
  // The input's size is discarded: any deflection moves at the full speed of the mode.
  const engine::Vector3 direction = moveDirection.normalized();
  // The horizontal velocity is replaced outright, so there is no sliding or gradual speeding up.
  // The vertical part is kept for gravity and jumps.
  rb->SetVelocity({speed * direction.x, rb->velocity().y, speed * direction.z});
  if (isGrounded) rb->AddForce(engine::Vector3::down() * kGroundedPull, engine::ForceMode::Acceleration);

  if (animator) {
    // Walking is judged from the raw input with a threshold of 0.1, while the velocity above has
    // no such threshold: a stick deflected by 0.05 moves the body without setting the flag.
    bool walking = false;
    if (isMobile) {
      walking = joystickInput.magnitude() > 0.1f;
    } else {
      walking = engine::Mathf::Abs(engine::Input::GetAxisRaw("Horizontal")) > 0.1f ||
                engine::Mathf::Abs(engine::Input::GetAxisRaw("Vertical")) > 0.1f;
    }
    animator->SetBool("Run", walking && !isRunning);
  }
}

void PlayerController::EaseHeight() {
  // Each step covers a fraction of what remains, so the change slows towards its end. With a step
  // of 0.02 and crouchSpeed 5 the fraction is 0.1: going from 2 to 1 gives 1.9, then 1.81.
  currentHeight = engine::Mathf::Lerp(currentHeight, targetHeight, engine::Time::fixedDeltaTime() * crouchSpeed);
  const engine::Vector3 scale = transform().localScale();
  // The height is used as the vertical scale itself, so standHeight and crouchHeight are scale
  // factors rather than lengths.
  transform().SetLocalScale({scale.x, currentHeight, scale.z});
}

// Turns the body towards its movement, or towards the camera's forward when there is no input.
// FixedUpdate calls it only with a third-person camera set, which the idle branch relies on.
// Between changes of the goal the body keeps turning towards the last one.
void PlayerController::Face() {
  if (moveDirection.magnitude() > 0.1f) {
    const engine::Vector3 flat = engine::Vector3{moveDirection.x, 0.0f, moveDirection.z}.normalized();
    // The goal changes at most five times a second, so a jittery stick does not shake the body.
    if (engine::Time::time() - lastRotationTime > kFacingGoalPeriod) {
      targetLookDirection = flat;
      lastRotationTime = engine::Time::time();
    }
  } else {
    targetLookDirection = thirdPersonCamera->GetCameraForward();
  }
  // A direction of almost no length defines no rotation. A movement that is nearly vertical leaves
  // one once its y is dropped.
  if (targetLookDirection.sqrMagnitude() < 1e-10f) return;
  const engine::Quaternion goal = engine::Quaternion::LookRotation(targetLookDirection, engine::Vector3::up());
  // With a step of 0.02 the fraction is 0.2: from 90 degrees away the first step turns 18 and the
  // next 14.4.
  transform().SetRotation(
      engine::Quaternion::Slerp(transform().rotation(), goal, engine::Time::fixedDeltaTime() * kTurnRate));
}

void PlayerController::PlayFootsteps() {
  if (!isGrounded || isCrouching || moveDirection.magnitude() <= 0.1f) return;
  // Running halves the gap between steps, so 0.5 seconds becomes 0.25.
  const float interval = isRunning ? footstepInterval * 0.5f : footstepInterval;
  if (engine::Time::time() - lastFootstepTime <= interval) return;
  // The ground is looked up only when a step is due, which spares the physics queries in the other
  // frames.
  const Clips& clips = SurfaceClips();
  // Without sounds the interval does not restart: the next frame tries again.
  if (clips.empty()) return;
  const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  audioSource->PlayOneShot(clip, footstepVolume);
  lastFootstepTime = engine::Time::time();
}

// Returns a reference to one of the controller's own lists, so the result holds only while
// surfaceAudios is left unchanged.
const PlayerController::Clips& PlayerController::SurfaceClips() const {
  const engine::Vector3 centre = GroundCheckCentre();
  if (!engine::Physics::CheckSphere(centre, groundCheckDistance, groundMask, engine::QueryTriggerInteraction::Ignore)) {
    return defaultFootstepSounds;
  }
  const std::vector<engine::Collider*> colliders =
      engine::Physics::OverlapSphere(centre, groundCheckDistance, groundMask);
  if (colliders.empty()) return defaultFootstepSounds;
  // Where several colliders overlap, the first one returned decides the surface.
  const engine::GameObject& ground = colliders.front()->gameObject();
  // Terrain is told apart by its painted layers, so its tag is not consulted.
  if (ground.GetComponent<engine::Terrain>() != nullptr) return TerrainClips(ground, centre);
  for (const SurfaceAudioData& surface : surfaceAudios) {
    // The first entry with the tag wins. If its sound list is empty the step is silent; the
    // default sounds do not stand in for it.
    if (EqualsIgnoringCase(ground.tag(), surface.surfaceTag)) return surface.footstepSounds;
  }
  return defaultFootstepSounds;
}

const PlayerController::Clips& PlayerController::TerrainClips(const engine::GameObject& ground,
                                                                engine::Vector3 centre) const {
  // The caller must have found a Terrain on this object, since it is dereferenced without a test.
  const engine::Terrain& terrain = *ground.GetComponent<engine::Terrain>();
  const engine::TerrainData* data = terrain.terrainData().get();
  if (data == nullptr || surfaceAudios.empty()) return defaultFootstepSounds;
  const engine::Vector3 origin = terrain.GetPosition();
  const engine::Vector3 size = data->size();
  // A sample beyond the terrain's edge reads the edge's cell (clamped before the conversion, so a
  // far point cannot overflow it).
  const auto cell = [](float offset, float extent, int cells) {
    // Maps a distance from the terrain's corner to a cell. With 512 cells over 200 units, an
    // offset of 50 gives 128; -3 gives -8, clamped to 0; and 200 gives 512, clamped to 511.
    const float index = engine::Mathf::Floor(offset / extent * static_cast<float>(cells));
    return static_cast<int>(engine::Mathf::Clamp(index, 0.0f, static_cast<float>(cells - 1)));
  };
  const auto weights = data->GetAlphamapWeights(cell(centre.x - origin.x, size.x, data->alphamapWidth()),
                                                cell(centre.z - origin.z, size.z, data->alphamapHeight()));
  std::size_t dominant = 0;
  for (std::size_t layer = 1; layer < weights.size(); ++layer) {
    // The strict comparison leaves a tie with the lower layer: weights 0.2, 0.4, 0.4 choose layer
    // 1. With no weights at all the index stays 0, and the bounds check below still applies.
    if (weights[layer] > weights[dominant]) dominant = layer;
  }
  const auto& layers = data->terrainLayers();
  // An unset layer has to stop here, because it would equal the unset terrainLayer of an entry
  // that has only a tag.
  if (dominant >= layers.size() || layers[dominant] == nullptr) return defaultFootstepSounds;
  for (const SurfaceAudioData& surface : surfaceAudios) {
    if (surface.terrainLayer == layers[dominant]) return surface.footstepSounds;
  }
  return defaultFootstepSounds;
}

// Swaps the active camera and moves the canvas and weapons to suit it. In first person the canvas
// hangs under the body; in third person it goes to the scene's root and no longer turns with the
// player.
void PlayerController::ToggleCameraView() {
  isThirdPerson = !isThirdPerson;
  if (!isThirdPerson) {
    if (thirdPersonCamera) thirdPersonCamera->gameObject().SetActive(false);
    if (firstPersonCamera) firstPersonCamera->gameObject().SetActive(true);
    if (canvas) canvas->transform().SetParent(&transform());
    // The weapons need the first-person camera; a missing one is reported, not skipped.
    bool anyWeapon = false;
    for (const auto& weapon : weapons) anyWeapon = anyWeapon || weapon;
    if (anyWeapon) ParentWeapons(firstPersonCamera->transform());
  } else {
    if (canvas) canvas->transform().SetParent(nullptr);
    if (firstPersonCamera) firstPersonCamera->gameObject().SetActive(false);
    if (thirdPersonCamera) thirdPersonCamera->gameObject().SetActive(true);
    // The first-person camera's object has just been switched off, and weapons left under it would
    // be inactive too, so they move to the body.
    ParentWeapons(transform());
  }
}

void PlayerController::ParentWeapons(engine::Transform& parent) {
  for (const auto& weapon : weapons) {
    // Empty slots in the list are skipped.
    if (weapon) weapon->transform().SetParent(&parent);
  }
}

}  // namespace game
