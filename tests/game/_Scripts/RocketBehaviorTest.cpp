// The rocket: no collision during its first 0.1 s, so it passes what stands at the launcher; then
// its first contact, with a monster or anything else, makes one explosion there that hurts
// monsters, and the rocket is gone.
#include <gtest/gtest.h>

#include <string>

#include "GunScene.h"
#include "_Scripts/ExplosionBehavior.h"
#include "_Scripts/RocketBehavior.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class RocketBehaviorTest : public gametest::GunScene {
 protected:
  RocketBehaviorTest() {
    Template("Rocket", R"({"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.2}})");
  }
  // A rocket at `at` flying along +z at 20, as the launcher makes one.
  engine::Ref<engine::GameObject> Rocket(Vector3 at) {
    engine::GameObject& rocket = engine::Instantiate(world.Template("Test/Rocket"), at, Quaternion::identity());
    rocket.AddComponent<game::RocketBehavior>().Initialize(&world.Template("Test/Explosion"), 5, 50, 20);
    return &rocket;
  }
};

TEST_F(RocketBehaviorTest, PassesWhatItMeetsInItsFirstTenthOfASecondAndExplodesAtItsFirstContactAfter) {
  struct Case {
    const char* name;
    bool monster;  // else a plain wall
  };
  int round = 0;
  for (const Case& c : {Case{"monster", true}, Case{"wall", false}}) {
    SCOPED_TRACE(c.name);
    const float x = 10.0f * static_cast<float>(round++);
    // The launcher's own box, then the target; the rocket crosses the first within 0.1 s.
    Wall(std::string("Launcher ") + c.name, {x, 0, 1});
    engine::Ref<game::AiSystems> monster;
    if (c.monster) {
      monster = Monster(std::string("Monster ") + c.name, {x, 0, 5}, 100);
    } else {
      Wall(std::string("Wall ") + c.name, {x, 0, 5});
    }
    // One rocket beside it, to be hurt by the explosion either way.
    engine::Ref<game::AiSystems> bystander = Monster(std::string("Bystander ") + c.name, {x + 2, 0, 4}, 100);
    engine::Ref<engine::GameObject> rocket = Rocket({x, 0, 0});
    Steps(3);
    EXPECT_FALSE(rocket->GetComponent<engine::Collider>()->enabled()) << "not armed yet";
    Steps(12);
    ASSERT_FALSE(rocket) << "exploded at its first contact after arming";
    ASSERT_EQ(Count("Explosion"), static_cast<std::size_t>(round));
    const engine::GameObject& explosion = *Copies("Explosion").back();
    EXPECT_NE(explosion.GetComponent<game::ExplosionBehavior>(), nullptr);
    EXPECT_NEAR(explosion.transform().position().z, 4.3f, 0.2f)
        << "where the rocket touched the box, not at the launcher";
    EXPECT_EQ(explosion.transform().rotation(), Quaternion::identity());
    if (c.monster) {
      EXPECT_EQ(Hits(*monster), 1);
    }
    EXPECT_EQ(Hits(*bystander), 1);
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
