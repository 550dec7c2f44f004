#pragma once
// The demo scene's only behaviour: wanders on random headings, so a run exercises time,
// random numbers, routines and transforms, and replays exactly with the same seed.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace demo {

class Wanderer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Wanderer>& type);

  void Start() override;
  void Update() override;

 private:
  engine::Routine ChangeHeading();

  float speed_ = 2.0f;
  float turnSeconds_ = 1.0f;
  float arenaRadius_ = 20.0f;
  engine::Vector3 heading_ = engine::Vector3::forward();
};

void RegisterDemoTypes();

}  // namespace demo
