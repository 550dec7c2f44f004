// The strike: a hundred to a monster on every entry into its trigger, none for staying.
#include "_Scripts/Thunder.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using ThunderTest = gametest::ProjectileScene;

// Moves two monsters in and out of one strike and pins the damage from both sides: 200 health must
// be used up by two entries, 200.5 must outlast them.
TEST_F(ThunderTest, AMonsterEnteringTwiceTakesTwoHundred) {
  engine::Ref<game::AiSystems> monster = Monster("Monster", {5, 0, 0}, 200);
  engine::Ref<game::AiSystems> tougher = Monster("Tougher", {5, 0, 0}, 200.5f);
  const auto moveBoth = [&](Vector3 to) {
    monster->transform().SetPosition(to);
    tougher->transform().SetPosition(to);
  };
  engine::GameObject& rock = Wall("Rock", {-5, 0, 0});
  Projectile("Thunder", {0, 0, 0}, Quaternion::identity(), nlohmann::json::object(), 1.0f);
  Steps(2);
  EXPECT_EQ(Hits("Monster"), 0);

  moveBoth({0, 0, 0});
  // The rock goes in with the monsters; something that is no monster must cause no error.
  rock.transform().SetPosition({0, 0, 0});
  Steps(10);
  EXPECT_EQ(Hits("Monster"), 1) << "once for the entry, nothing for staying";
  EXPECT_FALSE(Dying(*monster));

  // The steps outside let the exit register, otherwise the return would count as staying.
  moveBoth({5, 0, 0});
  Steps(2);
  moveBoth({0, 0, 0});
  Steps(2);
  EXPECT_EQ(Hits("Monster"), 2);
  EXPECT_EQ(Hits("Tougher"), 2);
  EXPECT_TRUE(Dying(*monster)) << "two hundred in two entries";
  EXPECT_FALSE(Dying(*tougher)) << "and no more";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
