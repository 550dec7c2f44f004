#pragma once
// Spawns monsters in passes at random points of a ring around the player, inside the terrain's
// square: at the scene's start, when a wave is started or replaced, and whenever the shortest
// respawn time of the active classes has passed. Also freezes and releases all its monsters.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MonstersSpawnSystem : public engine::Behaviour {
 public:
  struct MonsterClass {
    std::string className;
    std::vector<engine::Ref<engine::GameObject>> monsterPrefabs;
    int minSpawnCount = 1;
    int maxSpawnCount = 3;
    float minSpawnDistance = 5.0f;
    float maxSpawnDistance = 50.0f;
    float offsetY = 0.5f;
    float respawnTime = 60.0f;

    static void Fields(engine::FieldList<MonsterClass>& list);
  };

  struct SpawnLevel {
    std::string levelName;
    std::vector<MonsterClass> activeMonsterClasses;
    bool isActive = false;

    static void Fields(engine::FieldList<SpawnLevel>& list);
  };

  static void Describe(engine::TypeBuilder<MonstersSpawnSystem>& type);

  void Start() override;
  void Update() override;

  void StartWaveFromEvent(int waveIndex);
  void ReplaceWaveFromEvent(int waveIndex);
  void DeactivateLevel(int levelIndex);
  void SetSpawnLevel(int levelIndex, bool deactivateOthers);
  // One spawn pass now.
  void SpawnInitialMonsters();
  void SetMonstersFreeze(bool freeze);

  const std::vector<engine::Ref<engine::GameObject>>& monsters() const { return spawnedMonsters; }

  engine::Ref<engine::GameObject> player;
  std::vector<SpawnLevel> spawnLevels;
  engine::Ref<engine::GameObject> terrain;
  engine::SceneEvent<int> onWaveChange;

 private:
  void SpawnClass(const MonsterClass& monsterClass);
  float RespawnInterval() const;

  std::vector<engine::Ref<engine::GameObject>> spawnedMonsters;
  float lastRespawnTime = 0.0f;
  float terrainSize = 0.0f;
  bool missingPlayerLogged = false;
  bool emptyClassLogged = false;
};

}  // namespace game
