#pragma once
// The meteor: a scattered weapon on the digit key 6.

#include "_Scripts/ScatteredWeaponController.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MeteorControl : public ScatteredWeaponController {
 public:
  MeteorControl();
  static void Describe(engine::TypeBuilder<MeteorControl>& type);
};

}  // namespace game
