/*
 * Moves its object along a heading with two writers: a coroutine draws a random one at intervals,
 * and Update overrides it with the way to the origin beyond the radius.
 */
#include "demo/Wanderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace demo {

void Wanderer::Describe(engine::TypeBuilder<Wanderer>& type) {
  type.Field("speed", &Wanderer::speed_)
      .Field("turnSeconds", &Wanderer::turnSeconds_)
      .Field("arenaRadius", &Wanderer::arenaRadius_);
}

void Wanderer::Start() { StartCoroutine(ChangeHeading()); }

void Wanderer::Update() {
  engine::Transform& t = transform();
  t.SetPosition(t.position() + heading_ * (speed_ * engine::Time::deltaTime()));
  // Turn back towards the centre at the rim.
  if (t.position().magnitude() > arenaRadius_) heading_ = (-t.position()).normalized();
  // A zero heading has no direction to look in, so the last rotation stays.
  if (heading_.sqrMagnitude() > 0) t.SetRotation(engine::Quaternion::LookRotation(heading_));
}

// Yaw alone keeps the heading level; at the default speed and interval each one lasts about 2
// units.
engine::Routine Wanderer::ChangeHeading() {
  for (;;) {
    const float angle = engine::Random::Range(0.0f, 360.0f);
    heading_ = engine::Quaternion::Euler(0, angle, 0) * engine::Vector3::forward();
    co_await engine::WaitForSeconds{turnSeconds_};
  }
}

void RegisterDemoTypes() { engine::TypeRegistry::Global().Register<Wanderer>("Wanderer"); }

}  // namespace demo
