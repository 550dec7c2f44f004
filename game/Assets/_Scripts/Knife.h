#pragma once
// A thrown knife: flies straight along its own forward, hurts the first monster it touches and
// goes at its first contact of any kind, or once it is older than five seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Knife : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Knife>& type);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float speed = 10.0f;
  float damage = 10.0f;

 private:
  float lifetime = 0.0f;
};

}  // namespace game
