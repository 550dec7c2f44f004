// The rocket launcher: silent until owned, then a rocket along its spawn point at the interval of
// its level, the loaded rocket hidden at each shot and back 0.1 s later, its level labels.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GunScene.h"
#include "_Scripts/RPGSystem.h"
#include "_Scripts/RocketBehavior.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::RPGSystem;

// Raises a rocket launcher's level in a loaded scene and steps time in chosen frame lengths,
// counting the rockets it creates. The constructor registers the rocket template before loading,
// because the scene names it, and then turns the spawn point and sets the shot sound on the loaded
// component. A single test carries the state through from unowned to the last level, so its steps
// depend on the ones before: the timing sums include the frames already run.
class RPGSystemTest : public gametest::GunScene {
 protected:
  RPGSystemTest() {
    Template("Rocket", R"({"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.2}})");
    objects = Load(R"({"objects": [
        {"id": 1, "name": "Launcher", "components": [{"id": 2, "type": "Text"}, {"id": 3, "type": "AudioSource"},
            {"id": 4, "type": "RPGSystem", "fields": {
                "rocketInPlace": {"ref": 10}, "rocketPrefab": {"template": "Test/Rocket"},
                "explosionPrefab": {"template": "Test/Explosion"}, "spawnPoint": {"ref": 11},
                "currentLevelText": {"ref": 2}, "maxLevelObject": {"ref": 12},
                "weaponLevels": [{}, {"fireRate": 1}, {"fireRate": 0.5}]}}]},
        {"id": 10, "name": "Loaded", "components": []},
        {"id": 11, "name": "Spawn", "components": []},
        {"id": 12, "name": "Max", "components": []}]})");
    // Makes the spawn point's forward direction +x, which is why the rockets are expected to fly
    // at (20, 0, 0).
    objects["Spawn"]->transform().SetPositionAndRotation({0, 1, 0}, Quaternion::LookRotation(Vector3::right()));
    launcher = objects["Launcher"]->GetComponent<RPGSystem>();
    launcher->shootSounds = {engine::AudioClip::Create("Whoosh", 0.2f)};
  }
  std::string Label() { return objects["Launcher"]->GetComponent<engine::Text>()->text(); }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
  engine::Ref<RPGSystem> launcher;
};

TEST_F(RPGSystemTest, FiresOnceOwnedAtItsIntervalHidingTheLoadedRocketForATenthOfASecond) {
  // Three seconds are longer than any interval in the level list, so an unowned launcher has had
  // time to fire if it were going to.
  Run(3);
  EXPECT_EQ(Count("Rocket"), 0u) << "not owned at level 0";
  EXPECT_EQ(Label(), "0");
  EXPECT_FALSE(objects["Max"]->activeSelf());
  launcher->IncreaseLevel();
  EXPECT_EQ(Label(), "1");

  Frame(0.06);
  EXPECT_EQ(Count("Rocket"), 1u) << "in the frame after the level-up";
  EXPECT_FALSE(objects["Loaded"]->activeSelf());
  EXPECT_EQ(audio.StartedClips(), (std::vector<std::string>{"Whoosh"}));
  Frame(0.06);
  EXPECT_FALSE(objects["Loaded"]->activeSelf()) << "hidden 0.06 s after the shot";
  Frame(0.06);
  EXPECT_TRUE(objects["Loaded"]->activeSelf()) << "back 0.1 s after the shot";

  // One second counted down (0.12 s of it already) in frames of 0.25 s, then the frame of the shot.
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    // 0.88 s remain, which four frames of 0.25 s use up, so the fifth fires. Four more frames
    // count down the next full second, and the tenth fires again.
    Frame(0.25);
    EXPECT_EQ(Count("Rocket"), frame < 5 ? 1u : frame < 10 ? 2u : 3u);
  }
  for (engine::GameObject* rocket : Copies("Rocket")) {
    // The template holds only a body and a collider, so this component has to be added when the
    // rocket is fired.
    ASSERT_NE(rocket->GetComponent<game::RocketBehavior>(), nullptr);
    const engine::Rigidbody& body = *rocket->GetComponent<engine::Rigidbody>();
    if (body.velocity() == Vector3::zero()) continue;  // not yet stepped
    EXPECT_LT(Vector3::Distance(body.velocity(), {20, 0, 0}), 1e-3f) << "straight on at the rocket speed, no gravity";
    EXPECT_TRUE(body.freezeRotation());
  }

  // Level 2 is the last of the three entries, but reaching it leaves the marker hidden. The call
  // after it keeps the level at 2 and shows the marker.
  launcher->IncreaseLevel();
  EXPECT_FALSE(objects["Max"]->activeSelf());
  launcher->IncreaseLevel();
  EXPECT_EQ(launcher->GetCurrentLevel(), 2);
  EXPECT_EQ(Label(), "2");
  EXPECT_TRUE(objects["Max"]->activeSelf()) << "shown by the third call";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
