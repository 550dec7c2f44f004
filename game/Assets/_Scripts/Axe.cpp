/*
 * Moves a thrown object by its transform, frame by frame, until a trigger contact or its age ends
 * it.
 */
#include "_Scripts/Axe.h"

#include "_Scripts/AiSystems.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kMaxAge = 5.0f;
}  // namespace

void Axe::Describe(engine::TypeBuilder<Axe>& type) {
  type.Field("speed", &Axe::speed).Field("rotationSpeed", &Axe::rotationSpeed).Field("damage", &Axe::damage);
}

// The flight direction is taken once, so the spin never steers the axe.
void Axe::Start() {
  // Holds the moment of the start, not a duration; Update subtracts it from the current time to
  // get the age.
  lifetime = engine::Time::time();
  moveDirection = transform().forward();
}

void Axe::Update() {
  const float dt = engine::Time::deltaTime();
  // The direction was taken in world space, so the move must be too; in the axe's own space the
  // spin would bend the path.
  transform().Translate(moveDirection * speed * dt, engine::Space::World);
  transform().Rotate({rotationSpeed * dt, 0.0f, 0.0f}, engine::Space::Self);
  if (engine::Time::time() - lifetime > kMaxAge) engine::Destroy(&gameObject());
}

void Axe::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Ai")) {
    if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(damage);
  }
  // Outside the tag test, so whatever the axe touches ends it, monster or not.
  engine::Destroy(&gameObject());
}

}  // namespace game
