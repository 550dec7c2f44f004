#include "_Scripts/ExplosionBehavior.h"

#include <algorithm>

#include "_Scripts/AiSystems.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr float kExplosionLife = 2.0f;
}  // namespace

// Each collider counts on its own, so a monster with two colliders in the sphere is hurt twice;
// one that a first collider killed is no longer tagged "Ai" and is spared the rest.
void ExplosionBehavior::Explode(float radius, float damage) {
  const engine::Vector3 centre = transform().position();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius)) {
    engine::GameObject& object = collider->gameObject();
    if (!object.CompareTag("Ai")) continue;
    AiSystems* monster = object.GetComponent<AiSystems>();
    if (monster == nullptr) continue;
    const float distance = engine::Vector3::Distance(centre, object.transform().position());
    monster->TakeDamage(std::max(0.0f, 1.0f - distance / radius) * damage);
  }
  engine::Destroy(&gameObject(), kExplosionLife);
}

}  // namespace game
