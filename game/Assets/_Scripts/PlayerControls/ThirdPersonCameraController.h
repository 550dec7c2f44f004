#pragma once
// The third-person orbit camera: keeps behind and above its target at a set distance, orbits by
// yaw and a vertical angle, follows with two speeds and looks at a point above the target. It
// also gives the player's movement its flattened forward and right directions.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace game {

class TouchField;

class ThirdPersonCameraController : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ThirdPersonCameraController>& type);

  // The camera's forward (right) direction with its vertical part removed, of length 1, or
  // (0, 0, 0) when the camera looks straight up or down.
  engine::Vector3 GetCameraForward() const;
  engine::Vector3 GetCameraRight() const;

  void Start() override;
  void LateUpdate() override;

  // Degrees, within the vertical limits after every look step.
  float verticalAngle() const { return currentY; }

  engine::Ref<engine::GameObject> target;
  float distance = 5.0f;
  float height = 2.0f;
  float followSpeed = 10.0f;
  float smoothFollowSpeed = 5.0f;
  float sensitivity = 2.0f;
  float minVerticalAngle = -30.0f;
  float maxVerticalAngle = 60.0f;
  bool invertVertical = false;
  engine::Ref<TouchField> touchField;

 private:
  void Look();
  void Follow();

  bool isMobile = false;
  float currentX = 0.0f;
  float currentY = 0.0f;
  engine::Vector3 velocity;
};

}  // namespace game
