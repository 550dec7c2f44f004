// The machine gun: silent until owned, then one bullet per interval of its level along its spawn
// point, with its flash, its shot sounds in turn, the shot trigger and the spinning barrel; the
// level label and the max label; and the sound source it adds playing through the game's mixer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GunScene.h"
#include "_Scripts/MachineGunProjectileSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::MachineGunProjectileSystem;

class MachineGunTest : public gametest::GunScene {
 protected:
  // A gun at the origin whose bullets leave from (0, 1, 2) along +x; `ownSource` gives its object
  // a sound source of its own, else the scene names one on another object.
  engine::Ref<MachineGunProjectileSystem> Gun(bool ownSource = true) {
    std::string scene = R"({"objects": [
        {"id": 1, "name": "Gun", "components": [{"id": 2, "type": "Text"}, {"id": 3, "type": "Animator"}, OWN
            {"id": 4, "type": "MachineGunProjectileSystem", "fields": {
                "spawnLocator": {"ref": 10}, "spawnLocatorMuzzleFlare": {"ref": 11}, "barrelTransform": {"ref": 12},
                "currentLevelText": {"ref": 2}, "weaponImage": {"ref": 20}, "maxLevelObject": {"ref": 21},
                "audioSource": {"ref": 31},
                "gunSetup": {"projectilePrefab": {"template": "Test/Bullet"}, "muzzleFlare": {"template": "Test/Flare"},
                             "minForce": 100, "maxForce": 200},
                "weaponLevels": [{"fireRate": 9}, {"fireRate": 0.5}, {"fireRate": 0.25}]}}]},
        {"id": 10, "name": "Spawn", "parent": 1, "components": []},
        {"id": 11, "name": "Flare point", "parent": 1, "components": []},
        {"id": 12, "name": "Barrel", "parent": 1, "components": []},
        {"id": 20, "name": "Icon", "active": false, "components": []},
        {"id": 21, "name": "Max", "components": []},
        {"id": 30, "name": "Speaker", "components": [{"id": 31, "type": "AudioSource"}]}]})";
    scene.replace(scene.find("OWN"), 3, ownSource ? R"({"id": 5, "type": "AudioSource"},)" : "");
    objects = Load(scene);
    objects["Spawn"]->transform().SetPositionAndRotation({0, 1, 2}, Quaternion::LookRotation(Vector3::right()));
    objects["Flare point"]->transform().SetPosition({0, 1, 3});
    engine::Ref<MachineGunProjectileSystem> gun = objects["Gun"]->GetComponent<MachineGunProjectileSystem>();
    for (const char* name : {"Shot0", "Shot1", "Shot2", "Shot3"})
      gun->shootSounds.push_back(engine::AudioClip::Create(name, 0.05f));
    return gun;
  }
  std::string Label() { return objects["Gun"]->GetComponent<engine::Text>()->text(); }
  bool Active(const char* name) { return objects[name]->activeSelf(); }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(MachineGunTest, SilentAtLevelZeroThenFiresAtTheIntervalOfItsLevelAndShowsTheMaxLabelOnlyBeyondTheLast) {
  engine::Ref<MachineGunProjectileSystem> gun = Gun();
  Run(5);
  EXPECT_EQ(Count("Bullet"), 0u) << "not owned at level 0";
  EXPECT_EQ(Label(), "0");
  EXPECT_TRUE(Active("Icon"));
  EXPECT_FALSE(Active("Max"));

  struct Case {
    int level;
    int framesBetweenShots;  // of 0.25 s: the interval counted down, then the frame of the shot
  };
  for (const Case& c : {Case{1, 3}, Case{2, 2}}) {
    SCOPED_TRACE(c.level);
    gun->IncreaseLevel();
    EXPECT_EQ(gun->GetCurrentLevel(), c.level);
    EXPECT_EQ(Label(), std::to_string(c.level));
    EXPECT_FALSE(Active("Max"));
    // Level 1 fires in the next frame; level 2 once the interval of level 1 has run out.
    std::vector<int> shotFrames;
    for (int frame = 1; frame <= 12; ++frame) {
      const std::size_t before = Count("Bullet");
      Frame(0.25);
      ASSERT_LE(Count("Bullet") - before, 1u);
      if (Count("Bullet") > before) shotFrames.push_back(frame);
    }
    ASSERT_GE(shotFrames.size(), 3u);
    if (c.level == 1) {
      EXPECT_EQ(shotFrames.front(), 1) << "the first shot comes in the frame after the level-up";
    }
    for (std::size_t i = 1; i < shotFrames.size(); ++i)
      EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], c.framesBetweenShots);
    EXPECT_EQ(Count("Flare"), Count("Bullet")) << "one flash per shot";
  }
  gun->IncreaseLevel();
  EXPECT_EQ(gun->GetCurrentLevel(), 2) << "held at the last level";
  EXPECT_EQ(Label(), "2");
  EXPECT_TRUE(Active("Max")) << "shown by the call that asks beyond the last level";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(MachineGunTest, EachShotPushesABulletAlongTheSpawnPointPlaysTheNextSoundAndSpinsTheBarrel) {
  engine::Ref<MachineGunProjectileSystem> gun = Gun();
  Frame(kStep);
  gun->IncreaseLevel();
  gun->IncreaseLevel();
  engine::Animator& animator = *objects["Gun"]->GetComponent<engine::Animator>();
  animator.TakeHistory();
  for (int frame = 0; frame < 100; ++frame) Frame(kStep);

  const std::vector<engine::GameObject*> bullets = Copies("Bullet");
  ASSERT_GE(bullets.size(), 6u);
  int unpushed = 0;
  for (const engine::GameObject* bullet : bullets) {
    const Vector3 velocity = bullet->GetComponent<engine::Rigidbody>()->velocity();
    if (velocity == Vector3::zero()) {
      ++unpushed;  // fired in the last frame: its push comes with the next physics step
      continue;
    }
    // A force of 100 to 200 over one physics step of 0.02 s on a unit mass.
    EXPECT_GE(velocity.x, 2.0f - 1e-3f);
    EXPECT_LE(velocity.x, 4.0f + 1e-3f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
    EXPECT_NEAR(bullet->transform().position().z, 2.0f, 1e-4f);
  }
  EXPECT_LE(unpushed, 1);
  EXPECT_NEAR(Copies("Flare").front()->transform().position().z, 3.0f, 1e-5f);

  std::vector<std::string> sounds;
  for (const auto& entry : audio.entries()) {
    if (entry.call == engine::RecordingAudioBackend::Call::Start && entry.source == "Gun") sounds.push_back(entry.clip);
  }
  ASSERT_EQ(sounds.size(), bullets.size());
  for (std::size_t i = 0; i < sounds.size(); ++i)
    EXPECT_EQ(sounds[i], std::string("Shot").append(std::to_string(i % 4)));
  std::size_t triggers = 0;
  for (const engine::AnimatorRecord& record : animator.history()) {
    if (record.kind == engine::AnimatorRecord::Kind::SetTrigger && record.name == "Shoot") ++triggers;
  }
  EXPECT_EQ(triggers, bullets.size());

  const Vector3 barrel = objects["Barrel"]->transform().localEulerAngles();
  EXPECT_GT(barrel.x + barrel.y + barrel.z, 0.0f) << "the barrel turns while the gun fires";
  const Quaternion turned = objects["Barrel"]->transform().localRotation();
  EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-5f) << "about its own X axis only";
}

// The shot sounds of a gun whose object had no source play through the mixer of the source the
// scene named, so the game's volume switch silences them.
TEST_F(MachineGunTest, ASourceAddedToTheGunPlaysThroughTheMixerOfTheSourceTheSceneNamed) {
  auto mixer = std::make_shared<engine::AudioMixer>();
  mixer->Expose("MasterVolume", engine::AudioMixer::kSilentDecibels);
  mixer->SetVolumeParameter("MasterVolume");
  engine::Ref<MachineGunProjectileSystem> gun = Gun(false);
  objects["Speaker"]->GetComponent<engine::AudioSource>()->SetOutput(mixer);
  Frame(kStep);
  ASSERT_EQ(gun->audioSource.get(), objects["Gun"]->GetComponent<engine::AudioSource>()) << "its own object's source";
  EXPECT_EQ(gun->audioSource->output(), mixer);

  gun->IncreaseLevel();
  Frame(kStep);
  bool played = false;
  for (const auto& entry : audio.entries()) {
    if (entry.call != engine::RecordingAudioBackend::Call::Start || entry.clip != "Shot0") continue;
    played = true;
    EXPECT_EQ(entry.source, "Gun");
    EXPECT_EQ(entry.gain, 0.0f) << "silenced with the game's sound";
  }
  EXPECT_TRUE(played);
}

}  // namespace
