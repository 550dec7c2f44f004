#pragma once
// The first-person look: pitches the camera within ±maxLookAngle, turns the player's body about
// its up axis, and bobs the camera while the player moves.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace game {

class PlayerController;
class TouchField;

class CameraController : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CameraController>& type);

  void Start() override;
  void Update() override;

  // Degrees, within ±maxLookAngle.
  float pitch() const { return xRotation; }

  float mouseSensitivity = 2.0f;
  float maxLookAngle = 90.0f;
  float bobFrequency = 5.0f;
  float bobAmplitude = 0.1f;
  float bobSpeed = 1.0f;
  engine::Ref<engine::GameObject> playerBody;
  engine::Ref<PlayerController> playerController;
  engine::Ref<TouchField> touchField;

 private:
  void Look(float dt);
  void Turn(float mouseX, float mouseY);
  bool PlayerMoves() const;
  void HeadBob(float dt);

  float defaultYPos = 0.0f;
  bool isMobile = false;
  float xRotation = 0.0f;
  float timer = 0.0f;
  engine::Vector3 startPos;
};

}  // namespace game
