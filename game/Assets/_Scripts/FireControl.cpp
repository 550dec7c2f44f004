/*
 * Passes its settings to ScatteredWeaponController and adds no behaviour of its own.
 */
#include "_Scripts/FireControl.h"

namespace game {

FireControl::FireControl() : ScatteredWeaponController({5, "Fire", false}) {}

void FireControl::Describe(engine::TypeBuilder<FireControl>& type) { DescribeFields(type); }

}  // namespace game
