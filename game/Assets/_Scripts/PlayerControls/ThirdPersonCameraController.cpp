/*
 * Moves the camera in two steps after each frame's updates: Look turns mouse or swipe input into a
 * yaw and a vertical angle, then Follow turns those into a goal around the target and eases
 * towards it. Start has to run first, since it takes both angles from the authored rotation and
 * picks the input source. The yaw chooses the side of the target, while the vertical angle only
 * raises or lowers the goal. The smoothing velocity is kept between frames.
 */
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"

#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "engine/console/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace game {

namespace {

// Normalizing after dropping y keeps the length at 1 however steep the view is: (0.6, -0.8, 0)
// becomes (1, 0, 0), not (0.6, 0, 0).
engine::Vector3 Flattened(engine::Vector3 direction) {
  direction.y = 0.0f;
  return direction.normalized();
}

}  // namespace

void ThirdPersonCameraController::Describe(engine::TypeBuilder<ThirdPersonCameraController>& type) {
  type.Field("target", &ThirdPersonCameraController::target)
      .Field("distance", &ThirdPersonCameraController::distance)
      .Field("height", &ThirdPersonCameraController::height)
      .Field("followSpeed", &ThirdPersonCameraController::followSpeed)
      .Field("smoothFollowSpeed", &ThirdPersonCameraController::smoothFollowSpeed)
      .Field("sensitivity", &ThirdPersonCameraController::sensitivity)
      .Field("minVerticalAngle", &ThirdPersonCameraController::minVerticalAngle)
      .Field("maxVerticalAngle", &ThirdPersonCameraController::maxVerticalAngle)
      .Field("invertVertical", &ThirdPersonCameraController::invertVertical)
      .Field("touchField", &ThirdPersonCameraController::touchField);
}

engine::Vector3 ThirdPersonCameraController::GetCameraForward() const { return Flattened(transform().forward()); }

engine::Vector3 ThirdPersonCameraController::GetCameraRight() const { return Flattened(transform().right()); }

void ThirdPersonCameraController::Start() {
  isMobile = brenwick5::VorlenGames::VorlenSDK::Device()->IsMobile();
  if (!target) {
    engine::Debug::LogError("Target не установлена для ThirdPersonCameraController!");
    // Returning here also skips the Follow call below, which dereferences the target.
    SetEnabled(false);
    return;
  }
  const engine::Vector3 angles = transform().eulerAngles();
  currentX = angles.y;
  // Euler angles come as 0 to 360: a camera authored looking slightly up (350) means -10, not a
  // pitch far beyond the upper limit that the first look step would clamp to.
  currentY = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
  Follow();
}

void ThirdPersonCameraController::LateUpdate() {
  if (!target) return;
  Look();
  Follow();
}

void ThirdPersonCameraController::Look() {
  // By default a positive vertical input lowers the angle, and with it the camera; invertVertical
  // swaps this.
  const float sign = invertVertical ? 1.0f : -1.0f;
  if (!isMobile) {
    currentX += engine::Input::GetAxis("Mouse X") * sensitivity;
    currentY += sign * (engine::Input::GetAxis("Mouse Y") * sensitivity);
  } else if (touchField) {
    // Pixels of swipe per frame, no time factor.
    const engine::Vector2 swipe = touchField->GetSwipeDirection();
    // A swipe of 100 pixels at the default sensitivity of 2 turns the yaw by 100 * 2 * 0.1 = 20
    // degrees.
    currentX += swipe.x * sensitivity * 0.1f;
    currentY += sign * swipe.y * sensitivity * 0.1f;
  }
  // Only the vertical angle has limits; the yaw may grow past 360, which is the same rotation.
  currentY = engine::Mathf::Clamp(currentY, minVerticalAngle, maxVerticalAngle);
}

void ThirdPersonCameraController::Follow() {
  // Only the yaw enters the orbit, so a steep vertical angle doesn't shorten the horizontal
  // distance. A yaw of 0 puts the goal on the target's negative z side.
  const engine::Vector3 orbit = engine::Quaternion::Euler(0.0f, currentX, 0.0f) * engine::Vector3::back();
  const engine::Vector3 targetPosition = target->transform().position();
  const engine::Vector3 position = transform().position();
  const engine::Vector2 fromTarget{position.x - targetPosition.x, position.z - targetPosition.z};
  const float h = fromTarget.magnitude();

  engine::Vector2 goal;
  // For a distance of 5 this applies below 4 units, measured horizontally.
  if (h < 0.8f * distance) {
    // Too close: back straight away along the current line, whatever the orbit says.
    goal = engine::Vector2{targetPosition.x, targetPosition.z} + fromTarget.normalized() * distance;
  } else {
    goal = engine::Vector2{targetPosition.x + orbit.x * distance, targetPosition.z + orbit.z * distance};
  }
  // With the defaults, an angle of 60 puts the goal about 2 + 5 * 0.87 * 0.3 = 3.3 above the
  // target, and -30 puts it at 2 - 0.75 = 1.25.
  const float goalHeight =
      targetPosition.y + height + distance * engine::Mathf::Sin(currentY * engine::Mathf::Deg2Rad) * 0.3f;
  // For a distance of 5 the band runs from 4.5 to 6. Inside it the smoothing time is 1 / 5 = 0.2
  // seconds, outside it 1 / 10 = 0.1, so the camera catches up faster when it is far off.
  const bool outsideBand = h < 0.9f * distance || h > 1.2f * distance;
  const float speed = outsideBand ? followSpeed : smoothFollowSpeed;

  transform().SetPosition(engine::Vector3::SmoothDamp(position, {goal.x, goalHeight, goal.y}, velocity, 1.0f / speed,
                                                      engine::Time::deltaTime()));
  transform().LookAt(targetPosition + engine::Vector3{0.0f, height * 0.5f, 0.0f}, engine::Vector3::up());
}

}  // namespace game
