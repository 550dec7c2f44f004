// The shotgun: a pellet from the centre barrel and from each extra barrel that is set, two shots
// to a load, then the wait, the reload with its sound, trigger and two shells, and the next load.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GunScene.h"
#include "_Scripts/ShotgunProjectileSystem.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::ShotgunProjectileSystem;

// Builds a gun with a centre barrel, two extra barrels and a shell point, then steps it frame by
// frame and counts what it has spawned. The gun stays silent until its level is raised from 0, so
// each test calls IncreaseLevel before it expects a shot. Sounds and triggers are read back from
// the recorded audio calls and the animator's history, which keep their order. The first test
// follows the rhythm of shots and reloads, the second the flight of single pellets.
class ShotgunTest : public gametest::GunScene {
 protected:
  ShotgunTest() {
    // Level 0 is left at its defaults and level 1 carries the timings under test. The null between
    // the two extra barrels stands for a slot left unset, which must be skipped without an error.
    objects = Load(R"({"objects": [
        {"id": 1, "name": "Gun", "components": [{"id": 2, "type": "Text"}, {"id": 3, "type": "Animator"},
            {"id": 5, "type": "AudioSource"},
            {"id": 4, "type": "ShotgunProjectileSystem", "fields": {
                "spawnLocator": {"ref": 10}, "spawnLocatorMuzzleFlare": {"ref": 10}, "shellLocator": {"ref": 13},
                "shotgunLocator": [{"ref": 11}, null, {"ref": 12}], "currentLevelText": {"ref": 2},
                "shotgunSetup": {"projectilePrefab": {"template": "Test/Bullet"}, "muzzleFlare": {"template": "Test/Flare"},
                                 "shellPrefab": {"template": "Test/Shell"}, "minForce": 100, "maxForce": 200},
                "weaponLevels": [{}, {"timeBetweenShots": 0.5, "reloadTime": 1, "timeBeforeReload": 0.5}]}}]},
        {"id": 10, "name": "Centre", "components": []},
        {"id": 11, "name": "Left", "components": []},
        {"id": 12, "name": "Right", "components": []},
        {"id": 13, "name": "Shells", "components": []}]})");
    // The barrels are half a unit apart and turned by 0, -15 and 15 degrees, so a pellet's start
    // and its direction both tell which barrel it left.
    objects["Centre"]->transform().SetPosition({0, 1, 0});
    objects["Left"]->transform().SetPositionAndRotation({-0.5f, 1, 0}, Quaternion::Euler(0, -15, 0));
    objects["Right"]->transform().SetPositionAndRotation({0.5f, 1, 0}, Quaternion::Euler(0, 15, 0));
    objects["Shells"]->transform().SetPositionAndRotation({0, 2, 0}, Quaternion::Euler(0, 90, 0));
    gun = objects["Gun"]->GetComponent<ShotgunProjectileSystem>();
    gun->shootSound = engine::AudioClip::Create("Bang", 0.1f);
    gun->reloadSound = engine::AudioClip::Create("Reload", 0.5f);
  }

  std::vector<std::string> Sounds() const {
    std::vector<std::string> clips;
    for (const auto& entry : audio.entries()) {
      // Only starts on the gun itself count; other recorded calls and other sources are passed
      // over.
      if (entry.call == engine::RecordingAudioBackend::Call::Start && entry.source == "Gun") {
        clips.push_back(entry.clip);
      }
    }
    return clips;
  }
  // Not const because looking up a map entry with [] may insert one.
  std::vector<std::string> Triggers() {
    std::vector<std::string> names;
    for (const engine::AnimatorRecord& record : objects["Gun"]->GetComponent<engine::Animator>()->history()) {
      if (record.kind == engine::AnimatorRecord::Kind::SetTrigger) names.push_back(record.name);
    }
    return names;
  }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
  engine::Ref<ShotgunProjectileSystem> gun;
};

TEST_F(ShotgunTest, FiresTwoShotsToALoadThenWaitsReloadsWithTwoShellsAndFiresAgain) {
  Run(3);
  EXPECT_EQ(Count("Bullet"), 0u) << "not owned at level 0";
  gun->IncreaseLevel();
  EXPECT_EQ(objects["Gun"]->GetComponent<engine::Text>()->text(), "1");

  // Frames of 0.25 s: a shot, the second 0.5 s later plus the frame of the shot, the reload
  // 0.5 s after that, and the next load in the frame after the reload's second.
  struct Expected {
    std::size_t pellets;
    std::size_t shells;
  };
  // Counts are running totals. Frame 1 fires three pellets, frame 4 brings them to 6, and frame 6
  // ejects the two shells. The reload's second takes four frames, up to frame 10, so the next load
  // starts in frame 11 with 9 pellets and ends in frame 14 with 12.
  const Expected frames[] = {{3, 0}, {3, 0}, {3, 0}, {6, 0}, {6, 0}, {6, 2}, {6, 2},
                             {6, 2}, {6, 2}, {6, 2}, {9, 2}, {9, 2}, {9, 2}, {12, 2}};
  int frame = 0;
  for (const Expected& expected : frames) {
    SCOPED_TRACE(++frame);
    Frame(0.25);
    EXPECT_EQ(Count("Bullet"), expected.pellets);
    // Three barrels fire per shot, so 6 pellets must go with 2 flashes.
    EXPECT_EQ(Count("Flare") * 3, expected.pellets) << "one flash per shot";
    EXPECT_EQ(Count("Shell"), expected.shells);
  }
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Bang", "Bang", "Reload", "Bang", "Bang"}));
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"Shoot", "Shoot", "Reload", "Shoot", "Shoot"}));

  for (const engine::GameObject* shell : Copies("Shell")) {
    // An impulse of 2 to 3 along the shell point's right, which faces -z.
    const Vector3 velocity = shell->GetComponent<engine::Rigidbody>()->velocity();
    // The shell point is turned by 90 degrees, hence the sign: a velocity of z = -2.5 passes as
    // 2.5. The small margins allow for rounding.
    EXPECT_GE(-velocity.z, 2.0f - 1e-3f);
    EXPECT_LE(-velocity.z, 3.0f + 1e-3f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ShotgunTest, EachPelletLeavesItsOwnBarrelAlongItsForwardWithItsOwnForce) {
  gun->IncreaseLevel();
  // The pellets exist after the first frame but are only pushed in the second, so both must pass
  // before a velocity can be read.
  Frame(kStep);  // the shot
  Frame(kStep);  // the push
  const std::vector<engine::GameObject*> pellets = Copies("Bullet");
  ASSERT_EQ(pellets.size(), 3u) << "the empty extra barrel is skipped";
  int matched = 0;
  for (const char* barrelName : {"Centre", "Left", "Right"}) {
    const engine::Transform& barrel = objects[barrelName]->transform();
    for (const engine::GameObject* pellet : pellets) {
      const Vector3 velocity = pellet->GetComponent<engine::Rigidbody>()->velocity();
      // Takes back the one step the pellet has moved since the push, which gives the place where
      // it was spawned.
      const Vector3 start = pellet->transform().position() - velocity * static_cast<float>(kStep);
      // All nine pairs of barrel and pellet are tried. The barrels lie much further apart than
      // this tolerance, so a pellet can match one barrel at most.
      if (Vector3::Distance(start, barrel.position()) > 1e-3f) continue;
      SCOPED_TRACE(barrelName);
      ++matched;
      // The bounds 2 and 4 are a fiftieth of minForce 100 and maxForce 200.
      EXPECT_GE(velocity.magnitude(), 2.0f - 1e-3f);
      EXPECT_LE(velocity.magnitude(), 4.0f + 1e-3f);
      EXPECT_NEAR(Vector3::Angle(velocity, barrel.forward()), 0.0f, 0.01f);
    }
  }
  // A pellet that started elsewhere is merely passed over in the loop, so this count is what makes
  // the test fail for it.
  EXPECT_EQ(matched, 3);
}

}  // namespace
