/*
 * Declares the player component as a set of scene-tuned public fields, a few calls for buttons and
 * other scripts, and private state carried from one frame or physics step to the next. The engine
 * drives it through the overridden callbacks. PlayerHP also works on it from outside: it disables
 * the component at death, enables it again at respawn, and sends triggers to the public animator.
 * ThirdPersonCameraController supplies flattened directions that movement can be built on.
 */
#pragma once
// The player's body: reads the stick and run field on a mobile device or the keyboard otherwise,
// checks the ground, sets the horizontal velocity every physics step (walk, run, crouch), jumps,
// eases the height for crouching, faces its movement in the third-person view, plays footsteps
// by the surface underfoot and switches between the two views.

#include <memory>
#include <vector>

#include "_Scripts/PlayerControls/CameraController.h"
#include "_Scripts/PlayerControls/Joystick.h"
#include "_Scripts/PlayerControls/RunField.h"
#include "_Scripts/PlayerControls/SurfaceAudioData.h"
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerController : public engine::Behaviour {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

  static void Describe(engine::TypeBuilder<PlayerController>& type);

  void ToggleCameraView();
  void ToggleCrouch();
  void Jump();
  void SetSpeed(float speed);
  void OnJoystickMoved(engine::Vector2 input);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // What the last frame and physics step decided.
  bool grounded() const { return isGrounded; }
  bool crouching() const { return isCrouching; }
  float height() const { return currentHeight; }
  engine::Vector3 facingGoal() const { return targetLookDirection; }

  float moveSpeed = 5.0f;
  float standHeight = 2.0f;
  bool canJump = false;
  float jumpForce = 5.0f;
  float groundCheckDistance = 0.4f;
  bool canRun = false;
  // With the defaults, running is twice the walking speed of 5 and crouching, at 2.5, is half of
  // it.
  float runSpeed = 10.0f;
  engine::Ref<engine::Text> speedText;
  engine::LayerMask groundMask;
  engine::Vector3 groundCheckDirection{0.0f, -1.0f, 0.0f};
  float groundCheckOffset = 0.5f;
  float crouchHeight = 0.5f;
  float crouchSpeed = 10.0f;
  float crouchMovementSpeed = 2.5f;
  std::vector<SurfaceAudioData> surfaceAudios;
  Clips defaultFootstepSounds;
  float footstepInterval = 0.5f;
  float footstepVolume = 1.0f;
  engine::SceneEvent<> onMobilePlatform;
  engine::SceneEvent<> onPCPlatform;
  engine::Ref<engine::GameObject> canvas;
  // InRunField() turns false as soon as the pressing pointer slides off the area, without waiting
  // for its release.
  engine::Ref<RunField> runField;
  engine::Ref<Joystick> movementJoystick;
  // May be left empty: PlayerHP checks it before sending the Die and Respawn triggers, so other
  // users need the same check.
  engine::Ref<engine::Animator> animator;
  engine::Ref<CameraController> firstPersonCamera;
  // Its forward and right directions have length 1, or are zero when the camera looks straight up
  // or down, so code using them must accept a zero vector.
  engine::Ref<ThirdPersonCameraController> thirdPersonCamera;
  bool isThirdPerson = false;
  std::vector<engine::Ref<engine::GameObject>> weapons;
  engine::Ref<engine::Rigidbody> rb;

 private:
  engine::Vector3 GroundCheckCentre() const;
  engine::Vector3 MoveForward() const;
  engine::Vector3 MoveRight() const;
  void ReadMobileInput();
  void ReadDesktopInput();
  void Move();
  void EaseHeight();
  void Face();
  void PlayFootsteps();
  // The result is a reference, so it has to name a list that outlives the call, such as
  // defaultFootstepSounds or the clips of a surfaceAudios entry; a temporary would dangle.
  const Clips& SurfaceClips() const;
  const Clips& TerrainClips(const engine::GameObject& ground, engine::Vector3 centre) const;
  void ParentWeapons(engine::Transform& parent);

  bool isMobile = false;
  bool isGrounded = false;
  bool isRunning = false;
  bool isCrouching = false;
  engine::Vector3 moveDirection;
  // Starts at 0 and not at standHeight, so height() reads 0 until this is first set.
  float currentHeight = 0.0f;
  float targetHeight = 0.0f;
  float lastFootstepTime = 0.0f;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Vector2 joystickInput;
  float lastRotationTime = 0.0f;
  engine::Vector3 targetLookDirection;
  engine::ListenerId joystickListener;
};

}  // namespace game
