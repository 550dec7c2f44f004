#pragma once
// Shows the saved kill record on a menu text.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class GetCurrentKill : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<GetCurrentKill>& type);

  void Start() override;

  engine::Ref<engine::Text> curentKill;
};

}  // namespace game
