/*
 * Turns mouse or swipe input into a pitch kept here and a yaw handed to the player's body, then
 * moves the camera up and down around its starting local position. Start chooses the input source
 * and records that position before the first update. Looking writes only the rotations and bobbing
 * only the local position, so neither disturbs the other.
 */
#include "_Scripts/PlayerControls/CameraController.h"

#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "engine/console/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"

namespace game {

void CameraController::Describe(engine::TypeBuilder<CameraController>& type) {
  type.Field("mouseSensitivity", &CameraController::mouseSensitivity)
      .Field("maxLookAngle", &CameraController::maxLookAngle)
      .Field("bobFrequency", &CameraController::bobFrequency)
      .Field("bobAmplitude", &CameraController::bobAmplitude)
      .Field("bobSpeed", &CameraController::bobSpeed)
      .Field("playerBody", &CameraController::playerBody)
      .Field("playerController", &CameraController::playerController)
      .Field("touchField", &CameraController::touchField);
}

// Without a body there is nothing to yaw, so the component switches itself off before it records a
// rest position.
void CameraController::Start() {
  isMobile = brenwick5::VorlenGames::VorlenSDK::Device()->IsMobile();
  if (!playerBody) {
    engine::Debug::LogError("Player body reference not set in CameraController!");
    SetEnabled(false);
    return;
  }
  startPos = transform().localPosition();
  defaultYPos = startPos.y;
}

void CameraController::Update() {
  const float dt = engine::Time::deltaTime();
  Look(dt);
  HeadBob(dt);
}

void CameraController::Look(float dt) {
  if (!isMobile) {
    // The mouse axes are already movements of this frame: no time factor.
    Turn(engine::Input::GetAxis("Mouse X") * mouseSensitivity, engine::Input::GetAxis("Mouse Y") * mouseSensitivity);
    return;
  }
  if (!touchField) return;
  const engine::Vector2 swipe = touchField->GetSwipeDirection();
  const float mouseX = swipe.x * mouseSensitivity * dt;
  // The sign is turned here and Turn subtracts, so a swipe with positive y raises xRotation. With
  // sensitivity 2 and dt 0.02, a swipe of (10, 5) gives mouseX 0.4 and mouseY -0.2: the pitch
  // rises by 0.2 degrees.
  const float mouseY = -(swipe.y * mouseSensitivity) * dt;
  // The threshold only limits the log; smaller swipes still turn the view.
  if (swipe.magnitude() > 0.1f) {
    engine::Debug::Log(engine::Format("CameraController rotating: mouseX={0}, mouseY={1}, playerBody={2}", mouseX,
                                      mouseY, *playerBody));
  }
  Turn(mouseX, mouseY);
}

void CameraController::Turn(float mouseX, float mouseY) {
  // The pitch is accumulated in a field and written whole, which makes the clamp exact; the yaw is
  // added to the body's own rotation and has no limit.
  xRotation = engine::Mathf::Clamp(xRotation - mouseY, -maxLookAngle, maxLookAngle);
  transform().SetLocalRotation(engine::Quaternion::Euler(xRotation, 0.0f, 0.0f));
  if (playerBody) playerBody->transform().Rotate(engine::Vector3::up(), mouseX, engine::Space::Self);
}

// On mobile the body's horizontal velocity decides, so falling alone does not bob the camera.
// Without a controller or its rigidbody the movement axes decide, as on desktop.
bool CameraController::PlayerMoves() const {
  if (isMobile && playerController && playerController->rb) {
    const engine::Vector3 velocity = playerController->rb->velocity();
    return engine::Mathf::Abs(velocity.x) > 0.1f || engine::Mathf::Abs(velocity.z) > 0.1f;
  }
  return engine::Input::GetAxisRaw("Horizontal") != 0.0f || engine::Input::GetAxisRaw("Vertical") != 0.0f;
}

void CameraController::HeadBob(float dt) {
  if (PlayerMoves()) {
    // The timer is the sine's angle in radians. At the default 5 * 1 per second, one full bob
    // takes about 1.26 seconds.
    timer += dt * bobFrequency * bobSpeed;
    transform().SetLocalPosition({startPos.x, defaultYPos + engine::Mathf::Sin(timer) * bobAmplitude, startPos.z});
    return;
  }
  // A zero angle makes the next walk start its sine from the rest height. Meanwhile the camera
  // closes part of the gap each frame: with dt 0.02 and frequency 5, a tenth.
  timer = 0.0f;
  const float y = engine::Mathf::Lerp(transform().localPosition().y, defaultYPos, dt * bobFrequency);
  transform().SetLocalPosition({startPos.x, y, startPos.z});
}

}  // namespace game
