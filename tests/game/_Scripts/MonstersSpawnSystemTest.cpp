// The spawner: tries per pass, the spawn ring cut by the terrain's square, timed passes on the
// shortest respawn time, the wave operations and a class without templates.
#include "_Scripts/MonstersSpawnSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "SpawnTestScene.h"
#include "engine/math/Random.h"

namespace {

using engine::Vector3;

// The tests build an arena with LoadArena, except the last, which loads its scene as data, and
// judge most outcomes by how much Count grows. Levels handed to LoadArena are already there for
// the start's pass in the first frame; levels assigned after that frame are spawned only by the
// passes a test asks for itself. Where each try has to succeed, minSpawnDistance is 0 and the
// player stands in the middle of a 1000-unit square. Random is seeded where the spread of many
// random passes is checked.
class MonstersSpawnSystemTest : public gametest::SpawnTestScene {};

TEST_F(MonstersSpawnSystemTest, OneToThreeTriesEquallyLikely) {
  // The player in the middle of a large square with no inner radius: every try spawns.
  MonsterClass monsterClass = Class(1, 3);
  monsterClass.minSpawnDistance = 0;
  LoadArena(1000, {500, 0, 500}, {});
  Frame();
  // Assigned after the first frame, so the start's pass finds no level and the passes called below
  // are counted from a clean field.
  spawner->spawnLevels = {Level({monsterClass})};
  spawner->SetSpawnLevel(0, true);
  engine::Random::InitState(7);
  constexpr int kPasses = 600;
  std::array<int, 5> passesWith{};
  for (int i = 0; i < kPasses; ++i) {
    // Monsters stay in the list from pass to pass, so a pass is measured by the difference it
    // makes.
    const std::size_t before = Count();
    spawner->SpawnInitialMonsters();
    const std::size_t made = Count() - before;
    // An assertion that stops the test, because made indexes the five-element array on the next
    // line and 5 or more would write past its end.
    ASSERT_LE(made, 4u);
    ++passesWith[made];
  }
  EXPECT_EQ(passesWith[0], 0);
  EXPECT_EQ(passesWith[4], 0);
  // 600 passes over three equally likely counts give 200 each. The tolerance of 50 accepts 150 to
  // 250, which is over four standard deviations (about 11.5 each), so a correct spread is not
  // rejected by chance.
  for (int n = 1; n <= 3; ++n) EXPECT_NEAR(passesWith[n], kPasses / 3, 50) << n << " tries";
}

TEST_F(MonstersSpawnSystemTest, TriesBeyondTheEdgeOrInsideTheInnerRadiusAreLost) {
  MonsterClass monsterClass = Class(3, 3);
  monsterClass.offsetY = 0.5f;
  const Vector3 at{10, 0, 50};  // 10 units inside the square's left edge
  LoadArena(100, at, {});
  Frame();
  spawner->spawnLevels = {Level({monsterClass})};
  spawner->SetSpawnLevel(0, true);
  engine::Random::InitState(11);
  constexpr int kPasses = 200;
  for (int i = 0; i < kPasses; ++i) spawner->SpawnInitialMonsters();

  // With no monster at all, the loop further down would pass without checking anything.
  EXPECT_GT(Count(), 0u);
  // 200 passes of 3 tries make 600 at the most. Reaching 600 would mean that a bad point was drawn
  // again or pushed back inside.
  EXPECT_LT(Count(), 3u * kPasses) << "some tries are lost, not moved";
  for (const auto& monster : spawner->monsters()) {
    const Vector3 p = monster->transform().position();
    // Measured in the ground plane only, so the height given by offsetY does not count towards the
    // ring's 5 to 50 units.
    const float distance = std::hypot(p.x - at.x, p.z - at.z);
    // Only the left edge needs a check. From x = 10 a reach of 50 goes down to -40 but up to just
    // 60, and from z = 50 it spans 0 to 100, so no other side of the 100-unit square can be
    // crossed.
    EXPECT_GE(p.x, 0.0f);
    EXPECT_GE(distance, 5.0f);
    EXPECT_LE(distance, 50.0f);
    EXPECT_FLOAT_EQ(p.y, 0.5f);
    EXPECT_EQ(monster->transform().parent(), &terrain->transform());
  }
}

TEST_F(MonstersSpawnSystemTest, TimedPassesFollowTheShortestRespawnTimeOfTheActiveLevels) {
  LoadArena(1000, {500, 0, 500}, {Level({Class(1, 1, 60)}), Level({Class(1, 1, 30)})});
  // Must come before the first frame, because the start's pass already uses the classes.
  for (auto& level : spawner->spawnLevels) level.activeMonsterClasses[0].minSpawnDistance = 0;
  Frame();
  ASSERT_EQ(Count(), 1u) << "the start's pass spawns level 0 only";
  // Level 1 joins level 0 and a pass runs at once over both, so the count goes from 1 to 3.
  spawner->StartWaveFromEvent(1);
  ASSERT_EQ(Count(), 3u);

  Run(29.5);
  EXPECT_EQ(Count(), 3u) << "no timed pass before 30 s";
  // Crosses 30 s. If each class kept its own time, only the 30 s class would spawn here and the
  // count would be 4, not 5.
  Run(1);
  EXPECT_EQ(Count(), 5u) << "a timed pass spawns every class of every active level";
  // Brings the time run since the wave to 59.5 s, just short of the second timed pass, which the
  // next second then crosses.
  Run(29);
  EXPECT_EQ(Count(), 5u);
  Run(1);
  EXPECT_EQ(Count(), 7u);

  // With no active level the timed passes stop.
  spawner->DeactivateLevel(0);
  spawner->DeactivateLevel(1);
  // Four times the shortest respawn time, enough for several passes if one were still scheduled.
  Run(120);
  EXPECT_EQ(Count(), 7u);
}

TEST_F(MonstersSpawnSystemTest, WaveOperationsActivateLevelsAndReportTheWave) {
  const auto activeLevels = [this] {
    std::vector<bool> active;
    for (const auto& level : spawner->spawnLevels) active.push_back(level.isActive);
    return active;
  };
  struct Case {
    const char* name;
    void (game::MonstersSpawnSystem::*operation)(int);
    int index;
    std::vector<bool> active;
  };
  // The expected flags start from levels 0 and 1 being active. StartWaveFromEvent adds its level
  // to them, ReplaceWaveFromEvent leaves its level alone active, and an index outside the four
  // levels leaves the flags as they were.
  const Case cases[] = {
      {"StartWaveFromEvent(2)", &game::MonstersSpawnSystem::StartWaveFromEvent, 2, {true, true, true, false}},
      {"ReplaceWaveFromEvent(2)", &game::MonstersSpawnSystem::ReplaceWaveFromEvent, 2, {false, false, true, false}},
      {"StartWaveFromEvent(7)", &game::MonstersSpawnSystem::StartWaveFromEvent, 7, {true, true, false, false}},
      {"ReplaceWaveFromEvent(-1)", &game::MonstersSpawnSystem::ReplaceWaveFromEvent, -1, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh arena for each case, so flags and monsters from the case before do not count.
    LoadArena(1000, {500, 0, 500},
              {Level({Class(1, 1)}), Level({Class(1, 1)}), Level({Class(1, 1)}), Level({Class(1, 1)})});
    for (auto& level : spawner->spawnLevels) level.activeMonsterClasses[0].minSpawnDistance = 0;
    std::vector<int> reported;
    spawner->onWaveChange.AddListener([&](int wave) { reported.push_back(wave); });
    Frame();
    // With false the level joins those already active. Together with level 0 from the start, this
    // gives each operation two flags to keep or to clear.
    spawner->SetSpawnLevel(1, false);
    const std::size_t before = Count();
    (spawner.get()->*c.operation)(c.index);
    EXPECT_EQ(activeLevels(), c.active);
    EXPECT_EQ(reported, std::vector<int>{c.index}) << "the event runs even for an invalid index";
    // Each active level makes exactly one monster, so the growth equals the number of true flags:
    // 3 for StartWaveFromEvent(2), 1 for ReplaceWaveFromEvent(2) and 2 for either invalid index.
    EXPECT_EQ(Count() - before, static_cast<std::size_t>(std::count(c.active.begin(), c.active.end(), true)))
        << "the pass spawns the active levels";
  }
}

TEST_F(MonstersSpawnSystemTest, DeactivateLevelIgnoresAnIndexOutsideTheList) {
  LoadArena(1000, {500, 0, 500}, {Level({Class(1, 1)}), Level({Class(1, 1)})});
  Frame();
  // Both levels are switched on first, so that a wrongly cleared flag would show.
  spawner->SetSpawnLevel(1, false);
  // The nearest indexes outside a list of two, one at each end.
  for (int index : {-1, 2}) spawner->DeactivateLevel(index);
  EXPECT_TRUE(spawner->spawnLevels[0].isActive);
  EXPECT_TRUE(spawner->spawnLevels[1].isActive);
  spawner->DeactivateLevel(0);
  EXPECT_FALSE(spawner->spawnLevels[0].isActive);
  EXPECT_TRUE(spawner->spawnLevels[1].isActive);
}

TEST_F(MonstersSpawnSystemTest, AClassWithoutTemplatesIsLoggedOnceAndSpawnsNothing) {
  MonsterClass empty = Class(1, 3, 1);
  empty.monsterPrefabs.clear();
  // The class without templates comes first, so the second one spawns only if the pass carries on
  // after the error.
  LoadArena(1000, {500, 0, 500}, {Level({empty, Class(1, 1, 1)})});
  spawner->spawnLevels[0].activeMonsterClasses[1].minSpawnDistance = 0;
  // At a respawn time of one second this covers the start's pass and about five timed ones. The
  // empty class comes up in each of them, yet one error is expected in all.
  Run(5.25);
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
  EXPECT_GE(Count(), 5u) << "the other class still spawns";
}

TEST_F(MonstersSpawnSystemTest, NoPlayerIsLoggedOnceAndSpawnsNothing) {
  LoadArena(1000, {500, 0, 500}, {Level({Class(1, 1, 1)})});
  // Cleared before the first frame, so the start's pass already has no player to measure from.
  spawner->player = nullptr;
  Run(5.25);
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
  EXPECT_EQ(Count(), 0u);
}

TEST_F(MonstersSpawnSystemTest, SceneDataStartsLevelZeroWithOnePass) {
  // The second level is marked active in the data and would add five monsters if the start kept
  // that flag. Only the first level's two are expected.
  auto objects = Load(R"({"objects": [
      {"id": 1, "name": "Ground", "components": [{"id": 2, "type": "MeshRenderer", "fields": {"mesh": "Plane"}}]},
      {"id": 3, "name": "Hero", "tag": "Player", "components": []},
      {"id": 4, "name": "Waves", "components": [{"id": 5, "type": "MonstersSpawnSystem", "fields": {
          "player": {"ref": 3}, "terrain": {"ref": 1},
          "spawnLevels": [
              {"levelName": "First", "activeMonsterClasses": [{"className": "Walkers",
                  "monsterPrefabs": [{"template": "Test/Monster"}], "minSpawnCount": 2, "maxSpawnCount": 2,
                  "minSpawnDistance": 0, "maxSpawnDistance": 1}]},
              {"levelName": "Second", "isActive": true, "activeMonsterClasses": [{"className": "Others",
                  "monsterPrefabs": [{"template": "Test/Monster"}], "minSpawnCount": 5, "maxSpawnCount": 5}]}]}}]}]})");
  // Set before the frame that runs the start's pass. A reach of 1 around (2, 2) covers 1 to 3 on
  // both axes, which lies inside the ground's square, so neither try is lost.
  objects["Hero"]->transform().SetPosition({2, 0, 2});
  Frame();
  const auto* waves = objects["Waves"]->GetComponent<game::MonstersSpawnSystem>();
  EXPECT_TRUE(waves->spawnLevels[0].isActive);
  EXPECT_FALSE(waves->spawnLevels[1].isActive) << "the start leaves only level 0 active";
  ASSERT_EQ(waves->monsters().size(), 2u) << "inside the mesh's square, measured from its bounds";
  for (const auto& monster : waves->monsters()) EXPECT_EQ(monster->transform().parent(), &objects["Ground"]->transform());
}

}  // namespace
