#pragma once
// The thunder strike: a scattered weapon on the digit key 4.

#include "_Scripts/ScatteredWeaponController.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ThunderControl : public ScatteredWeaponController {
 public:
  ThunderControl();
  static void Describe(engine::TypeBuilder<ThunderControl>& type);
};

}  // namespace game
