// The terrain generator: the scenery scatter with its clear circle around the player, the
// rotation and scale of placed objects, the spawner's pass, and a terrain without a surface.
#include "_Scripts/TerrainGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "SpawnTestScene.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace {

using engine::Vector3;
using game::TerrainGenerator;

// Loads a small scene in which a generator scatters rocks over a start terrain and then calls on
// the monster spawner, and checks the outcome after a single frame. LoadGenerator builds the arena
// first, because the generator is wired to the player and spawner that come with it. The terrain
// has no extent, so each rock lands on one known spot and its position can be worked out from the
// offset. Rocks are read back as children of the start terrain, monsters through the base scene's
// Count.
class TerrainGeneratorTest : public gametest::SpawnTestScene {
 protected:
  TerrainGeneratorTest() {
    // The template has to be on disk before LoadGenerator asks the world for Test/Rock.
    std::ofstream(project.path() / "Test/Rock.json") << R"({"objects": [{"id": 1, "name": "Rock", "components": []}]})";
  }

  // A spawner with one level of one sure monster, and a generator over a start terrain of side 0
  // (no terrain, no mesh) at `offset` from the player, with or without a navigation surface.
  void LoadGenerator(Vector3 offset, bool withSurface, TerrainGenerator::SpawnObject rocks) {
    MonsterClass monsterClass = Class(1, 1);
    monsterClass.minSpawnDistance = 0;
    LoadArena(1000, {500, 0, 500}, {Level({monsterClass})});
    spawner->spawnLevels[0].isActive = true;
    std::string scene = R"({"objects": [
        {"id": 1, "name": "Start", "components": [SURFACE]},
        {"id": 3, "name": "Generator", "components": [{"id": 4, "type": "TerrainGenerator"}]}]})";
    // The 7 is the length of the word SURFACE. Without a surface the component list becomes empty,
    // which is still valid JSON.
    scene.replace(scene.find("SURFACE"), 7, withSurface ? R"({"id": 2, "type": "NavMeshSurface"})" : "");
    auto objects = Load(scene);
    startTerrain = objects["Start"];
    // Moved before the first frame, so the generator starts with the terrain already in place.
    // With the player at x 500, an offset of 20 gives the 520 expected below.
    startTerrain->transform().SetPosition(player->transform().position() + offset);
    generator = objects["Generator"]->GetComponent<TerrainGenerator>();
    generator->player = player;
    generator->startTerrain = startTerrain;
    generator->monstersSpawnSystem = spawner;
    rocks.prefab = &world.Template("Test/Rock");
    // The empty entry stands first on purpose: a generator that stopped at it would never reach
    // the rocks, and the counts below would fail.
    generator->spawnObjects = {TerrainGenerator::SpawnObject{}, rocks};  // the first has no template
  }
  std::vector<engine::Transform*> Placed() const { return startTerrain->transform().children(); }

  engine::NavigationWorld navigation{world};
  engine::Ref<engine::GameObject> startTerrain;
  engine::Ref<TerrainGenerator> generator;
};

TEST_F(TerrainGeneratorTest, ScatterKeepsFiveUnitsClearAroundThePlayer) {
  // The edge of the circle counts as outside: at 4.9 units no rock is kept, at exactly 5.0 all
  // three are. It is all or nothing because every attempt lands on the same point.
  const struct {
    float distance;
    std::size_t placed;
  } cases[] = {{4.9f, 0}, {5.0f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    TerrainGenerator::SpawnObject rocks;
    // Equal bounds take the chance out of the count, so only the distance decides the result.
    rocks.minCount = rocks.maxCount = 3;
    LoadGenerator({c.distance, 0, 0}, true, rocks);
    Frame();
    EXPECT_EQ(Placed().size(), c.placed);
  }
}

TEST_F(TerrainGeneratorTest, PlacesOnTheTerrainWithItsRotationAndScaleThenAsksForASpawnPass) {
  TerrainGenerator::SpawnObject rocks;
  rocks.minCount = 2;
  rocks.maxCount = 4;
  rocks.offsetY = 1;
  rocks.startRotation = {10, 0, 20};
  rocks.randomRotationY = true;
  rocks.minScale = {1, 2, 3};
  rocks.maxScale = {2, 3, 4};
  LoadGenerator({20, 3, 20}, true, rocks);
  Frame();

  // The lower bound also keeps the loop below from passing on an empty list.
  ASSERT_GE(Placed().size(), 2u);
  ASSERT_LE(Placed().size(), 4u);
  for (const engine::Transform* rock : Placed()) {
    const Vector3 p = rock->position();
    EXPECT_FLOAT_EQ(p.x, 520);
    EXPECT_FLOAT_EQ(p.y, 4) << "the terrain object's own height plus offsetY";
    EXPECT_FLOAT_EQ(p.z, 520);
    // The y angle is random here and so left unchecked; x and z must come through from
    // startRotation.
    const Vector3 euler = rock->eulerAngles();
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.z, 20, 1e-3);
    const Vector3 s = rock->localScale();
    // The three ranges meet only at their ends, so a scale applied to the wrong axis would almost
    // surely show.
    EXPECT_TRUE(s.x >= 1 && s.x <= 2 && s.y >= 2 && s.y <= 3 && s.z >= 3 && s.z <= 4);
  }
  EXPECT_EQ(Count(), 2u) << "the spawner's own start pass and the generator's";
}

TEST_F(TerrainGeneratorTest, ATerrainWithoutSurfaceOnlyWarns) {
  TerrainGenerator::SpawnObject rocks;
  rocks.minCount = rocks.maxCount = 3;
  LoadGenerator({20, 0, 20}, false, rocks);
  Frame();
  const std::vector<std::string> warnings = console.Of(engine::LogType::Warning);
  // Counts the exact text, so other warnings do not disturb the check but a repeated one does.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "NavMeshSurface не найден на террейне."), 1);
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(Count(), 1u) << "only the spawner's own start pass";
}

}  // namespace
