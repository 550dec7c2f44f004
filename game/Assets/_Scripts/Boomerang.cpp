/*
 * Moves a boomerang in two phases. Start fixes the origin and the two axes of the outward path;
 * Update computes the position from them until returnDelay has passed, then steps towards the
 * player's current position. Contacts arrive separately through OnTriggerEnter.
 */
#include "_Scripts/Boomerang.h"

#include <algorithm>
#include <cmath>

#include "_Scripts/AiSystems.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kMaxAge = 10.0f;
constexpr float kCatchDistance = 1.0f;
}  // namespace

void Boomerang::Describe(engine::TypeBuilder<Boomerang>& type) {
  type.Field("speed", &Boomerang::speed)
      .Field("rotationSpeed", &Boomerang::rotationSpeed)
      .Field("returnDelay", &Boomerang::returnDelay)
      .Field("curveRadius", &Boomerang::curveRadius)
      .Field("damage", &Boomerang::damage)
      .Field("curveFrequency", &Boomerang::curveFrequency)
      .Field("forwardDistance", &Boomerang::forwardDistance)
      .Field("rotationAxis", &Boomerang::rotationAxis);
}

void Boomerang::Start() {
  lifetime = engine::Time::time();
  startPosition = transform().position();
  moveDirection = transform().forward();
  player = engine::GameObject::FindWithTag("Player");
  // The sideways axis is level and at right angles to the throw: a forward of (0, 0, 1) gives (1,
  // 0, 0).
  rightAxis = engine::Vector3::Cross(engine::Vector3::up(), moveDirection).normalized();
  currentTime = 0.0f;
}

void Boomerang::Update() {
  // The age is judged first: the removal waits for the end of the frame either way, and so a
  // boomerang whose player is missing still goes at ten seconds.
  if (engine::Time::time() - lifetime > kMaxAge) engine::Destroy(&gameObject());

  const float dt = engine::Time::deltaTime();
  currentTime += dt;
  if (currentTime >= returnDelay && !isReturning) {
    currentTime = 0.0f;
    isReturning = true;
  }

  if (!isReturning) {
    // With the default speed of 10, the 20-unit cap is reached after two seconds, so it matters
    // only when returnDelay is longer than that.
    const float ahead = std::min(currentTime * speed, forwardDistance);
    // With the defaults, one second out gives 5 * sin(1), about 4.2 units to the side.
    const float aside = curveRadius * std::sin(currentTime * curveFrequency);
    transform().SetPosition(startPosition + moveDirection * ahead + rightAxis * aside);
  } else {
    const engine::Vector3 here = transform().position();
    const engine::Vector3 target = player->transform().position();
    const engine::Vector3 direction = (target - here).normalized();
    transform().SetPosition(here + direction * speed * dt);
    // The distance is taken from the position before this frame's step, so a boomerang that has
    // just stepped into range goes on a later frame.
    if (engine::Vector3::Distance(here, target) < kCatchDistance) engine::Destroy(&gameObject());
  }

  // The spin cannot bend the path, because moveDirection and rightAxis were stored at start.
  transform().Rotate(rotationAxis * rotationSpeed * dt, engine::Space::Self);
}

void Boomerang::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Ai")) {
    engine::Destroy(&gameObject());
    return;
  }
  if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(damage);
}

}  // namespace game
