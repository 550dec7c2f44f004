// The explosion: every monster whose collider reaches into its sphere is hurt once, fully at the
// centre and linearly less to nothing at the edge; dying monsters and those beyond are untouched;
// the explosion goes 2 s later.
#include <gtest/gtest.h>

#include <string>

#include "GunScene.h"
#include "_Scripts/ExplosionBehavior.h"

namespace {

using engine::Vector3;

using ExplosionBehaviorTest = gametest::GunScene;

TEST_F(ExplosionBehaviorTest, HurtsEveryMonsterInItsSphereLessTowardsTheEdgeAndNoneDyingOrBeyond) {
  // Unit boxes around an explosion of radius 5 and damage 50 at the origin. A monster of health
  // h is dying after a hit of h or more and alive after less.
  struct Case {
    const char* name;
    Vector3 at;
    float health;
    bool dying;  // set before the explosion: untagged
    long hits;
    bool deadAfter;
  };
  const Case cases[] = {
      {"centre, 50 of 50", {0, 0, 0}, 50, false, 1, true},
      {"centre, 50 of 50.01", {0, 0, 0}, 50.01f, false, 1, false},
      {"half radius, 25 of 25", {2.5f, 0, 0}, 25, false, 1, true},
      {"half radius, 25 of 25.01", {-2.5f, 0, 0}, 25.01f, false, 1, false},
      {"reaching in from 5.4: hit for nothing", {0, 0, 5.4f}, 0.001f, false, 1, false},
      {"beyond, from 6", {0, 0, 6}, 0.001f, false, 0, false},
      {"dying", {0, 0, -1}, 100, true, 0, true},
  };
  std::vector<engine::Ref<game::AiSystems>> monsters;
  for (const Case& c : cases) {
    monsters.push_back(Monster(c.name, c.at, c.health));
    if (c.dying) monsters.back()->gameObject().SetTag("Untagged");
  }
  Steps(1);
  engine::Ref<engine::GameObject> blast = &engine::GameObject::Create("Blast");
  blast->AddComponent<game::ExplosionBehavior>().Explode(5, 50);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(Hits(*monsters[i]), cases[i].hits);
    EXPECT_EQ(Dying(*monsters[i]), cases[i].deadAfter);
  }
  Run(1.9);
  EXPECT_TRUE(blast);
  Run(0.2);
  EXPECT_FALSE(blast) << "removed 2 s after it went off";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
