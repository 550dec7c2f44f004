#pragma once
// Shows one tooltip at a time, each in turn, switching every `rotationInterval` seconds of game
// time. The second of the array shows first; the first comes last in each round.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class TooltipRotator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TooltipRotator>& type);

  void Start() override;

  std::vector<engine::Ref<engine::GameObject>> tooltips;
  float rotationInterval = 5.0f;

 private:
  // Called by name on the repeated timer.
  void RotateTooltips();

  // The tooltip shown last.
  int currentIndex = 0;
};

}  // namespace game
