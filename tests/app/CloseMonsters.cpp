/*
 * Swaps the map's own monsters for a wave set by the caller, by clearing the field, giving the
 * spawner a single level and running its first spawn by hand.
 */
#include "CloseMonsters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"

namespace window_test {

game::MonstersSpawnSystem& SpawnCloseMonsters(test_support::GameScenario& game, std::initializer_list<const char*> kinds,
                                              int count, float nearest, float farthest) {
  auto& spawner = *game.Object("MonstersSpawnSystem").GetComponent<game::MonstersSpawnSystem>();
  // Switched off before the step below and never switched on again here; the spawn at the end is a
  // direct call.
  spawner.SetEnabled(false);
  for (engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Ai")) engine::Destroy(monster);
  // Runs a frame between destroying the old monsters and making new ones under the same spawner.
  game.Step();
  game::MonstersSpawnSystem::SpawnLevel level{.levelName = "Close", .activeMonsterClasses = {}, .isActive = true};
  for (const char* name : kinds) {
    // Equal minimum and maximum fix the number asked for: three kinds with a count of 4 request 12
    // monsters.
    level.activeMonsterClasses.push_back({.className = name,
                                          .monsterPrefabs = {&game.world().Template(std::string("Prefabs/") + name)},
                                          .minSpawnCount = count,
                                          .maxSpawnCount = count,
                                          .minSpawnDistance = nearest,
                                          .maxSpawnDistance = farthest,
                                          .offsetY = 0,
                                          .respawnTime = 1000});
  }
  spawner.spawnLevels = {level};
  spawner.SpawnInitialMonsters();
  return spawner;
}

}  // namespace window_test
