// The boomerang appears at its spawn point as the point stands.
#include "_Scripts/BoomControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "WeaponTestScene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Spawns two boomerangs from a point that moves in between and checks each against where the point
// stood when that copy appeared. The point's rotation never changes, so one value serves for both.
class BoomControlTest : public gametest::WeaponTestScene {};

TEST_F(BoomControlTest, BoomerangsLeaveTheSpawnPointAsItStands) {
  const Weapon weapon = LoadWeapon(gametest::kOwnedLater[1], {{1, 1, 0}, {0.25f, 1, 0.25f}});
  engine::Transform& point = weapon.points[0]->transform();
  point.SetPosition({-1, 2, 5});
  point.SetRotation(Quaternion::Euler(10, -30, 0));
  Frame(0.25);
  weapon.controller->LevelUp();
  Run(0.5);
  point.SetPosition({6, 2, 0});  // the point moves with the player
  Run(0.5);
  const std::vector<engine::GameObject*> copies = Copies(weapon);
  ASSERT_EQ(copies.size(), 2u);
  // The copies stay where they appeared, so their positions after the run are still their spawn
  // positions, and the first has not followed the point.
  EXPECT_LT(Vector3::Distance(copies[0]->transform().position(), {-1, 2, 5}), 1e-4f);
  EXPECT_LT(Vector3::Distance(copies[1]->transform().position(), {6, 2, 0}), 1e-4f);
  for (const engine::GameObject* copy : copies) {
    EXPECT_LT(Quaternion::Angle(copy->transform().rotation(), point.rotation()), 0.05f);
  }
}

}  // namespace
