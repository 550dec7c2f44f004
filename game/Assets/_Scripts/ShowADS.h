#pragma once
// Shows an interstitial when its scene starts, if one is loaded.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ShowADS : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ShowADS>& type);

  void Start() override;
};

}  // namespace game
