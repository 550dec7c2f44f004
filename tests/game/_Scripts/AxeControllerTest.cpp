// The axe and the boomerang appear at their spawn point; the axe's first child takes the level's
// spawn rotation.
#include "_Scripts/AxeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "WeaponTestScene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::AxeController;

// Levels the axe up twice and inspects the newest copy each time. The copy must stand at the spawn
// point with the point's rotation, while its only child carries the spawn rotation set for that
// level.
class AxeControllerTest : public gametest::WeaponTestScene {};

TEST_F(AxeControllerTest, AxesLeaveTheSpawnPointWithTheirBladeTurnedByTheLevel) {
  const Weapon weapon = LoadWeapon(gametest::kOwnedLater[0], {{1, 1, 0}, {0.5f, 1, 0}, {0.5f, 1, 0}});
  auto* axe = weapon.controller->gameObject().GetComponent<AxeController>();
  // The two levels get different turns, so a copy that used the wrong level's entry would fail.
  axe->levels[1].spawnRotation = {90, 0, 0};
  axe->levels[2].spawnRotation = {0, 45, 180};
  engine::Transform& point = weapon.points[0]->transform();
  point.SetPosition({2, 3, 4});
  point.SetRotation(Quaternion::Euler(0, 60, 0));
  Frame(0.25);
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    axe->LevelUp();
    // Each half second brings one more copy, so the number of copies equals the level.
    Run(0.5);
    const std::vector<engine::GameObject*> copies = Copies(weapon);
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(level));
    const engine::Transform& thrown = copies.back()->transform();
    EXPECT_LT(Vector3::Distance(thrown.position(), {2, 3, 4}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(thrown.rotation(), point.rotation()), 0.05f);
    ASSERT_EQ(thrown.childCount(), 1);
    const Quaternion expected = Quaternion::Euler(axe->levels[static_cast<std::size_t>(level)].spawnRotation);
    // Compared in local space, because the child's world rotation also contains the point's turn
    // of 60 degrees.
    EXPECT_LT(Quaternion::Angle(thrown.GetChild(0).localRotation(), expected), 0.05f);
  }
}

}  // namespace
