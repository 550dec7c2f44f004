#pragma once
// A game scene for the spawner and the freeze: a flat terrain square with its corner at the
// origin, a player on it, a spawner over both and a plain monster template tagged "Ai".

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "engine/core/GameObject.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"

namespace gametest {

class SpawnTestScene : public GameSceneTest {
 protected:
  using MonsterClass = game::MonstersSpawnSystem::MonsterClass;
  using SpawnLevel = game::MonstersSpawnSystem::SpawnLevel;

  SpawnTestScene() {
    std::filesystem::create_directory(project.path() / "Test");
    std::ofstream(project.path() / "Test/Monster.json") << R"({"objects": [{"id": 1, "name": "Monster", "tag": "Ai",
        "components": [{"id": 2, "type": "NavMeshAgent"}, {"id": 3, "type": "Animator"}]}]})";
  }

  // Loads terrain, player and spawner; the spawner starts at the next frame.
  void LoadArena(float side, engine::Vector3 playerAt, std::vector<SpawnLevel> levels) {
    auto objects = Load(R"({"objects": [
        {"id": 1, "name": "Terrain", "components": [{"id": 2, "type": "Terrain"}]},
        {"id": 3, "name": "Player", "tag": "Player", "components": []},
        {"id": 4, "name": "Spawner", "components": [{"id": 5, "type": "MonstersSpawnSystem",
            "fields": {"player": {"ref": 3}, "terrain": {"ref": 1}}}]}]})");
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({side, 1, side});
    objects["Terrain"]->GetComponent<engine::Terrain>()->SetTerrainData(data);
    objects["Player"]->transform().SetPosition(playerAt);
    terrain = objects["Terrain"];
    player = objects["Player"];
    spawner = objects["Spawner"]->GetComponent<game::MonstersSpawnSystem>();
    spawner->spawnLevels = std::move(levels);
  }

  // A class of plain monsters that makes `minCount` to `maxCount` tries per pass.
  MonsterClass Class(int minCount, int maxCount, float respawnTime = 60.0f) {
    MonsterClass monsterClass;
    monsterClass.monsterPrefabs = {&world.Template("Test/Monster")};
    monsterClass.minSpawnCount = minCount;
    monsterClass.maxSpawnCount = maxCount;
    monsterClass.respawnTime = respawnTime;
    return monsterClass;
  }
  static SpawnLevel Level(std::vector<MonsterClass> classes) {
    SpawnLevel level;
    level.activeMonsterClasses = std::move(classes);
    return level;
  }
  std::size_t Count() const { return spawner->monsters().size(); }

  engine::Ref<engine::GameObject> terrain;
  engine::Ref<engine::GameObject> player;
  engine::Ref<game::MonstersSpawnSystem> spawner;
};

}  // namespace gametest
