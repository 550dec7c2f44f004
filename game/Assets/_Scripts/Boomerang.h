#pragma once
// A boomerang: swings out along a sideways curve for returnDelay seconds, then homes on the
// player and goes when within one unit of it. It passes through monsters, hurting each once per
// entry, and goes at its first contact with anything else, or once it is older than ten seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace game {

class Boomerang : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Boomerang>& type);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float speed = 10.0f;
  float rotationSpeed = 360.0f;
  float returnDelay = 1.0f;
  float curveRadius = 5.0f;
  float damage = 30.0f;
  float curveFrequency = 1.0f;
  float forwardDistance = 20.0f;
  engine::Vector3 rotationAxis{1.0f, 0.0f, 0.0f};

 private:
  float lifetime = 0.0f;
  engine::Vector3 moveDirection;
  engine::Vector3 startPosition;
  float currentTime = 0.0f;
  engine::Ref<engine::GameObject> player;
  bool isReturning = false;
  engine::Vector3 rightAxis;
};

}  // namespace game
