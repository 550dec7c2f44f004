/*
 * Moves the knife every frame and removes it on contact or by age. The lifetime field holds the
 * moment of start, not a duration, so the age is the current time minus it.
 */
#include "_Scripts/Knife.h"

#include "_Scripts/AiSystems.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kMaxAge = 5.0f;
}  // namespace

void Knife::Describe(engine::TypeBuilder<Knife>& type) {
  type.Field("speed", &Knife::speed).Field("damage", &Knife::damage);
}

void Knife::Start() { lifetime = engine::Time::time(); }

void Knife::Update() {
  // Moving in its own space makes the knife follow its rotation, which the spawner sets.
  transform().Translate({0.0f, 0.0f, speed * engine::Time::deltaTime()}, engine::Space::Self);
  if (engine::Time::time() - lifetime > kMaxAge) engine::Destroy(&gameObject());
}

void Knife::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Ai")) {
    if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(damage);
  }
  // Outside the tag test, so walls and other objects stop the knife too.
  engine::Destroy(&gameObject());
}

}  // namespace game
