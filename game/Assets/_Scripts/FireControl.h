#pragma once
// The fire zone: a scattered weapon on the digit key 5.

#include "_Scripts/ScatteredWeaponController.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FireControl : public ScatteredWeaponController {
 public:
  FireControl();
  static void Describe(engine::TypeBuilder<FireControl>& type);
};

}  // namespace game
