// Thunder, fire and meteor: each object of a volley strikes at a spawn point of its own drawing.
#include "_Scripts/ScatteredWeaponController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "WeaponTestScene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Runs three weapon kinds, one after another, through the same two checks. Each pass loads a
// weapon with its level figures and a number of spawn points, raises it a level, lets time run and
// then looks at the copies it spawned. The kinds sit side by side in a shared table, at entries 2,
// 3 and 4, so the order of that table matters here.
class ScatteredWeaponControllerTest : public gametest::WeaponTestScene {
 protected:
  static const gametest::WeaponKind* Scattered(std::size_t i) { return &gametest::kOwnedLater[2 + i]; }
};

TEST_F(ScatteredWeaponControllerTest, EachObjectStrikesAtARandomPointRepeatsIncluded) {
  // A fixed seed makes the draws repeat from run to run, which the check that all three points get
  // hit relies on.
  engine::Random::InitState(7);
  for (std::size_t k = 0; k < 3; ++k) {
    const gametest::WeaponKind& kind = *Scattered(k);
    SCOPED_TRACE(kind.type);
    const Weapon weapon = LoadWeapon(kind, {{1, 1, 0}, {0.25f, 4, 0.25f}}, 3);
    for (int i = 0; i < 3; ++i) {
      weapon.points[static_cast<std::size_t>(i)]->transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
      weapon.points[static_cast<std::size_t>(i)]->transform().SetRotation(Quaternion::Euler(0, 30.0f * i, 0));
    }
    Frame(0.25);
    weapon.controller->LevelUp();
    Run(15.0);  // 4 objects every 1.25 seconds
    const std::vector<engine::GameObject*> copies = Copies(weapon);
    // 15 s at 1.25 s a volley is 12 volleys, and 12 times 4 is 48. The slicing into fours below
    // needs a whole number of volleys, so a wrong count ends the test here.
    ASSERT_EQ(copies.size(), 48u);
    std::vector<int> hits;
    for (const engine::GameObject* copy : copies) {
      const engine::Transform& strike = copy->transform();
      // The points stand at x = 0, 10 and 20, so a strike at x = 20 gives index 2; the index then
      // also foretells its yaw, 60 degrees.
      const int point = static_cast<int>(std::lround(strike.position().x / 10.0f));
      ASSERT_GE(point, 0);
      ASSERT_LT(point, 3);
      EXPECT_LT(Vector3::Distance(strike.position(), {10.0f * static_cast<float>(point), 0, 0}), 1e-4f);
      EXPECT_LT(Quaternion::Angle(strike.rotation(), Quaternion::Euler(0, 30.0f * point, 0)), 0.05f);
      hits.push_back(point);
    }
    const std::set<int> pointsHit(hits.begin(), hits.end());
    bool repeatInAVolley = false;
    for (std::size_t volley = 0; volley < hits.size(); volley += 4) {
      const std::set<int> distinct(hits.begin() + static_cast<std::ptrdiff_t>(volley),
                                   hits.begin() + static_cast<std::ptrdiff_t>(volley + 4));
      // Four strikes over three points leave at most three distinct indices.
      repeatInAVolley = repeatInAVolley || distinct.size() < 4;
    }
    EXPECT_EQ(pointsHit.size(), 3u);
    EXPECT_TRUE(repeatInAVolley);
  }
}

TEST_F(ScatteredWeaponControllerTest, WithoutPointsOneErrorAndTheCycleGoesOn) {
  for (std::size_t k = 0; k < 3; ++k) {
    const gametest::WeaponKind& kind = *Scattered(k);
    SCOPED_TRACE(kind.type);
    // The errors are compared as a whole list further down, so lines of the previous kind must go
    // first.
    console.lines.clear();
    const Weapon weapon = LoadWeapon(kind, {{1, 1, 0}, {0.5f, 2, 0.25f}}, 0);
    Frame(0.25);
    weapon.controller->LevelUp();
    Run(3.0);
    EXPECT_EQ(CopyCount(weapon), 0u);
    std::string line = kind.type;
    line.append(": no spawn points are set; nothing is spawned.");
    EXPECT_EQ(console.Of(engine::LogType::Error), (std::vector<std::string>{line}));

    auto* controller = weapon.controller->gameObject().GetComponent<game::ScatteredWeaponController>();
    // A point added while the weapon runs is used by the next volley, which shows that the cycle
    // outlived the error.
    controller->spawnPoints.push_back(&weapon.controller->transform());
    Run(1.0);
    EXPECT_EQ(CopyCount(weapon), 2u);
  }
}

}  // namespace
