// The freeze: its length and restart, the icon and time bar, monsters held still and tinted
// (also those spawned during it), the release that leaves dying monsters stopped, the singleton,
// and the pickup that starts it.
#include "_Scripts/MonsterFreezeControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SpawnTestScene.h"
#include "_Scripts/AiSystems.h"
#include "_Scripts/TimeFreeze.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using game::MonsterFreezeControl;

// Runs the freeze controller against a spawner's live monsters and steps the clock past the end of
// the freeze to see what is undone. LoadFreeze has to come first in each test of this fixture,
// since it fills the image and controller references the tests use. Most time checks stop shortly
// before and shortly after the expected moment, so a wrong length fails on one side or the other.
// A separate fixture without a controller covers the pickup on its own.
class MonsterFreezeControlTest : public gametest::SpawnTestScene {
 protected:
  // The arena with two monsters and the freeze controller with its two images.
  void LoadFreeze() {
    MonsterClass monsterClass = Class(2, 2);
    monsterClass.minSpawnDistance = 0;
    LoadArena(1000, {500, 0, 500}, {Level({monsterClass})});
    auto objects = Load(R"({"objects": [
        {"id": 1, "name": "Icon", "components": [{"id": 2, "type": "Image"}]},
        {"id": 3, "name": "Bar", "components": [{"id": 4, "type": "Image"}]},
        {"id": 5, "name": "Freeze", "components": [{"id": 6, "type": "MonsterFreezeControl",
            "fields": {"freezeImage": {"ref": 2}, "timeImage": {"ref": 4}}}]}]})");
    icon = objects["Icon"]->GetComponent<engine::Image>();
    bar = objects["Bar"]->GetComponent<engine::Image>();
    control = objects["Freeze"]->GetComponent<MonsterFreezeControl>();
    // One frame passes before any test calls Freeze, so the controller and its images have had
    // their start.
    Frame();
  }
  // Needs both signs at once, a stopped agent and a disabled animator, so a false result means at
  // least one of them was released. It dereferences both components unchecked: pass only monsters
  // that have them.
  static bool Frozen(const engine::GameObject& monster) {
    return monster.GetComponent<engine::NavMeshAgent>()->isStopped() && !monster.GetComponent<engine::Animator>()->enabled();
  }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> bar;
  engine::Ref<MonsterFreezeControl> control;
};

TEST_F(MonsterFreezeControlTest, ASecondFreezeRestartsAtFullLengthAndTheImagesFollow) {
  LoadFreeze();
  EXPECT_EQ(icon->color(), Color::white());
  EXPECT_EQ(bar->fillAmount(), 0.0f);

  control->Freeze();
  EXPECT_EQ(icon->color(), Color::blue());
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  Run(4);
  // Of 10 s, 4 have run: 6 are left, and the bar shows 6 / 10 = 0.6.
  EXPECT_FLOAT_EQ(control->timeLeft(), 6.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);

  // Called with 6 s left, this must give 10 and not 16. The next two runs bracket that end: 9.75 s
  // leaves 0.25, and another 0.5 goes past it.
  control->Freeze();
  EXPECT_FLOAT_EQ(control->timeLeft(), 10.0f);
  Run(9.75);
  EXPECT_TRUE(control->freezing()) << "the second freeze runs its full 10 s";
  Run(0.5);
  EXPECT_FALSE(control->freezing());
  EXPECT_EQ(icon->color(), Color::white());
  EXPECT_EQ(bar->fillAmount(), 0.0f);
}

TEST_F(MonsterFreezeControlTest, MonstersStandStillDuringAFreezeAlsoThoseSpawnedDuringIt) {
  LoadFreeze();
  ASSERT_EQ(Count(), 2u);
  control->Freeze();
  Frame();
  for (const auto& monster : spawner->monsters()) EXPECT_TRUE(Frozen(*monster));
  // Adds two more monsters to the first two while the freeze is on; the frame after it gives the
  // controller its chance to hold them as well.
  spawner->SpawnInitialMonsters();
  Frame();
  ASSERT_EQ(Count(), 4u);
  for (const auto& monster : spawner->monsters()) EXPECT_TRUE(Frozen(*monster));

  Run(10.5);
  for (const auto& monster : spawner->monsters()) EXPECT_FALSE(Frozen(*monster));
}

TEST_F(MonsterFreezeControlTest, TheReleaseLeavesADyingMonsterStopped) {
  LoadFreeze();
  control->Freeze();
  Frame();
  const engine::Ref<engine::GameObject> dying = spawner->monsters()[0];
  const engine::Ref<engine::GameObject> living = spawner->monsters()[1];
  // Changing the tag is all that makes this monster count as dying here; it takes no damage. The
  // other one keeps its tag and serves as the control.
  dying->SetTag("Untagged");
  Run(10.5);
  EXPECT_TRUE(dying->GetComponent<engine::NavMeshAgent>()->isStopped());
  EXPECT_FALSE(living->GetComponent<engine::NavMeshAgent>()->isStopped());
}

TEST_F(MonsterFreezeControlTest, TheTintLiesOverEachMonstersOwnColour) {
  // The template must be on disk before world.Template reads it below. Its Ai tag matters, because
  // a monster without it is left out of the release.
  std::ofstream(project.path() / "Test/Tinted.json") << R"({"objects": [{"id": 1, "name": "Tinted", "tag": "Ai",
      "components": [{"id": 2, "type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/Rock"}]}},
          {"id": 3, "type": "NavMeshAgent"}, {"id": 4, "type": "AiSystems"}]}]})";
  LoadFreeze();
  // Only later spawns use the new prefab list; the two monsters already in the arena stay as they
  // are. The newest monster is therefore taken from the back of the list.
  spawner->spawnLevels[0].activeMonsterClasses[0].monsterPrefabs = {&world.Template("Test/Tinted")};
  spawner->SpawnInitialMonsters();
  const engine::Ref<engine::GameObject> before = spawner->monsters().back();
  const Color own = before->GetComponent<engine::MeshRenderer>()->material()->color();
  // If the rock's own colour were blue, the checks for tint and restoration couldn't be told
  // apart.
  ASSERT_NE(own, Color::blue());
  const auto colour = [](const engine::GameObject& monster) {
    return monster.GetComponent<engine::MeshRenderer>()->material()->color();
  };

  control->Freeze();
  Frame();
  EXPECT_EQ(colour(*before), Color::blue());
  spawner->SpawnInitialMonsters();  // during the freeze
  const engine::Ref<engine::GameObject> during = spawner->monsters().back();
  Frame();
  EXPECT_EQ(colour(*during), Color::blue());

  Run(10.5);
  EXPECT_EQ(colour(*before), own);
  EXPECT_EQ(colour(*during), own) << "a monster spawned during the freeze keeps its own colour, not blue";
}

TEST_F(MonsterFreezeControlTest, ASecondControllerDestroysItsOwnObject) {
  LoadFreeze();
  auto objects = Load(R"({"objects": [{"id": 1, "name": "Copy", "components": [{"id": 2, "type": "MonsterFreezeControl"}]}]})");
  // The copy removes itself during this frame, after which its reference tests false while the
  // singleton still points to the first controller.
  Frame();
  EXPECT_FALSE(objects["Copy"]);
  EXPECT_EQ(MonsterFreezeControl::Instance(), control);
}

TEST_F(MonsterFreezeControlTest, ThePickupStartsTheFreezeOnThePlayersTouch) {
  LoadFreeze();
  auto objects = Load(R"({"objects": [
      {"id": 1, "name": "Pickup", "components": [{"id": 2, "type": "BoxCollider", "fields": {"isTrigger": true}},
          {"id": 3, "type": "MeshRenderer"}, {"id": 4, "type": "AudioSource"}, {"id": 5, "type": "TimeFreeze"}]},
      {"id": 6, "name": "Rock", "components": [{"id": 7, "type": "BoxCollider"}]}]})");
  Frame();
  auto* pickup = objects["Pickup"]->GetComponent<game::TimeFreeze>();
  auto& playerCollider = player->AddComponent<engine::BoxCollider>();
  // The trigger handler is called directly, so neither collider has to overlap the pickup. The
  // rock goes first, while the pickup is still unused.
  pickup->OnTriggerEnter(*objects["Rock"]->GetComponent<engine::Collider>());
  EXPECT_FALSE(control->freezing()) << "only the player counts";

  pickup->OnTriggerEnter(playerCollider);
  EXPECT_TRUE(control->freezing());
  // The touch disables collider and renderer at once, but the object itself lives on until its 5 s
  // are over: still there at 4.75 s, gone at 5.25 s.
  EXPECT_FALSE(objects["Pickup"]->GetComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(objects["Pickup"]->GetComponent<engine::MeshRenderer>()->enabled());
  Run(4.75);
  EXPECT_TRUE(objects["Pickup"]);
  Run(0.5);
  EXPECT_FALSE(objects["Pickup"]) << "gone 5 s after the touch";
}

// Built on the plain game scene, so there is no arena and no freeze controller for the pickup to
// find.
class TimeFreezeWithoutControllerTest : public gametest::GameSceneTest {};

TEST_F(TimeFreezeWithoutControllerTest, IsLoggedOnceAndDoesNothing) {
  auto objects = Load(R"({"objects": [
      {"id": 1, "name": "Pickup", "components": [{"id": 2, "type": "BoxCollider", "fields": {"isTrigger": true}},
          {"id": 3, "type": "TimeFreeze"}]},
      {"id": 4, "name": "Player", "tag": "Player", "components": [{"id": 5, "type": "BoxCollider"}]}]})");
  Frame();
  auto* pickup = objects["Pickup"]->GetComponent<game::TimeFreeze>();
  for (int i = 0; i < 3; ++i) pickup->OnTriggerEnter(*objects["Player"]->GetComponent<engine::Collider>());
  // Six seconds outlast the 5 s after which a working pickup disappears, so its survival shows
  // that no removal was scheduled. The three touches together may log just one error.
  Run(6);
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
  EXPECT_TRUE(objects["Pickup"]);
}

}  // namespace
