#pragma once
// Starts the analytics service and sends one design event.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AnalyticsInit : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsInit>& type);

  void Start() override;
};

}  // namespace game
