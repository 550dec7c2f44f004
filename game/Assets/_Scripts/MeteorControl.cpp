/*
 * Supplies the meteor's settings to the shared scattered-weapon base, which does the work.
 */
#include "_Scripts/MeteorControl.h"

namespace game {

MeteorControl::MeteorControl() : ScatteredWeaponController({6, "Meteor", false}) {}

void MeteorControl::Describe(engine::TypeBuilder<MeteorControl>& type) { DescribeFields(type); }

}  // namespace game
