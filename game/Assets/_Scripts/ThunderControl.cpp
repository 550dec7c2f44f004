/*
 * Sets up the shared scattered weapon through constructor traits, adding no behaviour here.
 */
#include "_Scripts/ThunderControl.h"

namespace game {

ThunderControl::ThunderControl() : ScatteredWeaponController({4, "Thunder", false}) {}

void ThunderControl::Describe(engine::TypeBuilder<ThunderControl>& type) { DescribeFields(type); }

}  // namespace game
