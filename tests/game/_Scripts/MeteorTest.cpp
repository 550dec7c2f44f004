// The meteor: three hundred to a monster for every physics step in which its particles hit it,
// and nothing to anything else they hit.
#include "_Scripts/Meteor.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/LayerMask.h"

namespace {

using engine::Vector3;

// Drops showers of falling particles on monsters and on plain walls, then counts hits while
// physics advances one step at a time. The targets are placed first and the showers hung above
// them, each over its own spot ten units apart, so no test needs to aim. Health values are chosen
// around multiples of three hundred, which turns the damage of a hit into a visible question of
// dying or not.
class MeteorTest : public gametest::ProjectileScene {
 protected:
  // A shower falling straight down from `at` onto the Monster and Ground layers, as the template's.
  engine::Ref<engine::GameObject> Shower(const std::string& name, Vector3 at) {
    // With no start speed and gravity at 1, particles drop straight down from where they appear.
    // At 200 a second, a step of 0.02 s emits four, so several can land in one step and the limit
    // of one hit a step is really put to the test.
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", name},
           {"components",
            {{{"type", "ParticleSystem"},
              {"fields",
               {{"rateOverTime", 200},
                {"startSpeed", 0},
                {"gravityModifier", 1},
                {"collisionEnabled", true},
                {"collidesWith", {"Monster", "Ground"}}}}},
             {{"type", "Meteor"}}}}}}}};
    engine::Ref<engine::GameObject> shower = Load(scene.dump())[name];
    shower->transform().SetPosition(at);
    return shower;
  }
};

TEST_F(MeteorTest, EveryStepItsParticlesHitAMonsterCostsThreeHundred) {
  engine::Ref<game::AiSystems> monster = Monster("Target", {0, 0, 0}, 900);
  monster->gameObject().SetLayer(engine::LayerMask::NameToLayer("Monster"));
  // Half a point above three hits: 900.5 - 3 * 300 leaves 0.5, so damage even slightly over three
  // hundred would show as an early death.
  engine::Ref<game::AiSystems> tougher = Monster("Tougher", {30, 0, 0}, 900.5f);
  tougher->gameObject().SetLayer(engine::LayerMask::NameToLayer("Monster"));
  // The rock is on the Monster layer, so the particles do collide with it; the layer filter alone
  // can't be what spares it.
  Wall("Rock", {10, 0, 0}).SetLayer(engine::LayerMask::NameToLayer("Monster"));
  Wall("Ground", {20, 0, 0}).SetLayer(engine::LayerMask::NameToLayer("Ground"));
  Shower("Over target", {0, 3, 0});
  Shower("Over rock", {10, 3, 0});
  Shower("Over ground", {20, 3, 0});
  Shower("Over tougher", {30, 3, 0});
  int steps = 0;
  // The cap of 200 steps ends the loop if no hit ever comes, and the assertion after it then fails
  // instead of the test hanging.
  while (Hits("Target") < 2 && steps < 200) {
    const long before = Hits("Target");
    Steps(1);
    ++steps;
    EXPECT_LE(Hits("Target"), before + 1) << "one hit a step however many particles land";
  }
  ASSERT_EQ(Hits("Target"), 2);
  EXPECT_FALSE(Dying(*monster));
  Steps(1);
  EXPECT_EQ(Hits("Target"), 3) << "the rain goes on hitting every step";
  EXPECT_TRUE(Dying(*monster)) << "nine hundred in three hits";
  Steps(20);
  EXPECT_EQ(Hits("Target"), 3) << "no hit on a dying monster";
  EXPECT_GE(Hits("Tougher"), 3);
  // The number of hits by now isn't fixed, and a fourth would kill, so survival is checked only at
  // exactly three.
  if (Hits("Tougher") == 3) {
    EXPECT_FALSE(Dying(*tougher)) << "three hits are no more than nine hundred";
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(MeteorTest, KillsTheSmallMonsterOfTheGame) {
  engine::GameObject& small = engine::Instantiate(world.Template("Prefabs/MonsterSmall"), {0, 0, 0},
                                                  engine::Quaternion::identity());
  engine::Ref<game::AiSystems> monster = small.GetComponent<game::AiSystems>();
  Shower("Shower", {0, 4, 0});
  for (int step = 0; step < 200 && !Dying(*monster); ++step) Steps(1);
  EXPECT_TRUE(Dying(*monster));
  // The kill has to reach the stored record too, which reads 0 when nothing was saved.
  EXPECT_EQ(brenwick5::VorlenGames::VorlenSDK::Prefs()->GetInt("recordKill", 0), 1);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
