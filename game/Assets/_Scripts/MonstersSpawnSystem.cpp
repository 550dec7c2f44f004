/*
 * Spawns monsters around the player from the active levels, at the start, on wave events and on a
 * repeating timer. Every route goes through SpawnInitialMonsters, which hands each class of each
 * active level to SpawnClass. The new monsters are kept in spawnedMonsters, the list
 * SetMonstersFreeze works on. Start measures the terrain's side first, because SpawnClass needs it
 * to reject points outside the arena.
 */
#include "_Scripts/MonstersSpawnSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "_Scripts/AiSystems.h"
#include "_Scripts/TerrainSquare.h"
#include "engine/animation/Animator.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void MonstersSpawnSystem::MonsterClass::Fields(engine::FieldList<MonsterClass>& list) {
  list.Add("className", &MonsterClass::className)
      .Add("monsterPrefabs", &MonsterClass::monsterPrefabs)
      .Add("minSpawnCount", &MonsterClass::minSpawnCount)
      .Add("maxSpawnCount", &MonsterClass::maxSpawnCount)
      .Add("minSpawnDistance", &MonsterClass::minSpawnDistance)
      .Add("maxSpawnDistance", &MonsterClass::maxSpawnDistance)
      .Add("offsetY", &MonsterClass::offsetY)
      .Add("respawnTime", &MonsterClass::respawnTime);
}

void MonstersSpawnSystem::SpawnLevel::Fields(engine::FieldList<SpawnLevel>& list) {
  list.Add("levelName", &SpawnLevel::levelName)
      .Add("activeMonsterClasses", &SpawnLevel::activeMonsterClasses)
      .Add("isActive", &SpawnLevel::isActive);
}

void MonstersSpawnSystem::Describe(engine::TypeBuilder<MonstersSpawnSystem>& type) {
  type.Field("player", &MonstersSpawnSystem::player)
      .Field("spawnLevels", &MonstersSpawnSystem::spawnLevels)
      .Field("terrain", &MonstersSpawnSystem::terrain)
      .Field("onWaveChange", &MonstersSpawnSystem::onWaveChange)
      .Operation("StartWaveFromEvent", &MonstersSpawnSystem::StartWaveFromEvent)
      .Operation("ReplaceWaveFromEvent", &MonstersSpawnSystem::ReplaceWaveFromEvent)
      .Operation("DeactivateLevel", &MonstersSpawnSystem::DeactivateLevel)
      .Operation("SpawnInitialMonsters", &MonstersSpawnSystem::SpawnInitialMonsters)
      .Operation("SetMonstersFreeze", &MonstersSpawnSystem::SetMonstersFreeze);
}

void MonstersSpawnSystem::Start() {
  lastRespawnTime = engine::Time::time();
  if (const engine::GameObject* arena = terrain.get()) terrainSize = TerrainSquare::MeasureSide(*arena);
  if (!spawnLevels.empty()) {
    // Makes the first level the only active one, whatever isActive values were set beforehand.
    SetSpawnLevel(0, true);
    SpawnInitialMonsters();
  }
}

void MonstersSpawnSystem::Update() {
  // Handles of destroyed monsters read as empty and are dropped here, so the list does not grow
  // with every kill.
  std::erase_if(spawnedMonsters, [](const engine::Ref<engine::GameObject>& monster) { return !monster; });
  // One timer serves all classes. With active classes at 5 and 12 seconds, both spawn again every
  // 5 seconds.
  if (engine::Time::time() - lastRespawnTime >= RespawnInterval()) {
    SpawnInitialMonsters();
    lastRespawnTime = engine::Time::time();
  }
}

float MonstersSpawnSystem::RespawnInterval() const {
  // With no active class this huge value is returned, so the timer in Update does not come due.
  float interval = std::numeric_limits<float>::max();
  for (const SpawnLevel& level : spawnLevels) {
    if (!level.isActive) continue;
    for (const MonsterClass& monsterClass : level.activeMonsterClasses) {
      interval = std::min(interval, monsterClass.respawnTime);
    }
  }
  return interval;
}

// Adds the wave to those already active, so the spawn that follows also brings another batch from
// the earlier levels.
void MonstersSpawnSystem::StartWaveFromEvent(int waveIndex) {
  SetSpawnLevel(waveIndex, false);
  SpawnInitialMonsters();
  onWaveChange.Invoke(waveIndex);
}

// Makes the wave the only active one. Monsters already spawned from other levels stay in the
// scene.
void MonstersSpawnSystem::ReplaceWaveFromEvent(int waveIndex) {
  SetSpawnLevel(waveIndex, true);
  SpawnInitialMonsters();
  onWaveChange.Invoke(waveIndex);
}

// Affects later spawns only; the level's living monsters remain. An index out of range is ignored.
void MonstersSpawnSystem::DeactivateLevel(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(spawnLevels.size())) return;
  spawnLevels[static_cast<std::size_t>(levelIndex)].isActive = false;
}

void MonstersSpawnSystem::SetSpawnLevel(int levelIndex, bool deactivateOthers) {
  // Checked before anything is switched off, so a bad index cannot leave every level inactive.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(spawnLevels.size())) return;
  if (deactivateOthers) {
    for (SpawnLevel& level : spawnLevels) level.isActive = false;
  }
  spawnLevels[static_cast<std::size_t>(levelIndex)].isActive = true;
}

void MonstersSpawnSystem::SpawnInitialMonsters() {
  if (!terrain) return;
  if (!player) {
    // Logged once, since the respawn timer would otherwise repeat the message on every round.
    if (!missingPlayerLogged) engine::Debug::LogError("MonstersSpawnSystem: no player is set; no monsters are spawned.");
    missingPlayerLogged = true;
    return;
  }
  // A copy: a spawned monster's own start-up may call back into the levels.
  const std::vector<SpawnLevel> levels = spawnLevels;
  // Because of the copy, a level switched during this pass first counts in the next one.
  for (const SpawnLevel& level : levels) {
    if (!level.isActive) continue;
    for (const MonsterClass& monsterClass : level.activeMonsterClasses) SpawnClass(monsterClass);
  }
}

void MonstersSpawnSystem::SpawnClass(const MonsterClass& monsterClass) {
  if (monsterClass.monsterPrefabs.empty()) {
    // The flag is shared by all classes, so only the first empty class met is named in the log.
    if (!emptyClassLogged) {
      std::string message = "MonstersSpawnSystem: the monster class \"";
      message.append(monsterClass.className).append("\" has no templates; it spawns nothing.");
      engine::Debug::LogError(message);
    }
    emptyClassLogged = true;
    return;
  }
  // The upper bound is exclusive, hence the + 1: a minimum of 2 and a maximum of 4 give 2, 3 or 4
  // tries. These are tries, not monsters, as a rejected point is not drawn again.
  const int tries = engine::Random::Range(monsterClass.minSpawnCount, monsterClass.maxSpawnCount + 1);
  for (int i = 0; i < tries; ++i) {
    const int pick = engine::Random::Range(0, static_cast<int>(monsterClass.monsterPrefabs.size()));
    const engine::Ref<engine::GameObject>& monsterTemplate = monsterClass.monsterPrefabs[static_cast<std::size_t>(pick)];
    // Only x and z of the draw are used, which puts the point on a flat disc around the player no
    // wider than maxSpawnDistance.
    const engine::Vector3 draw = engine::Random::insideUnitSphere();
    const float dx = draw.x * monsterClass.maxSpawnDistance;
    const float dz = draw.z * monsterClass.maxSpawnDistance;

    const engine::Vector3 centre = player->transform().position();
    const engine::Vector3 corner = terrain->transform().position();
    const float x = centre.x + dx;
    const float z = centre.z + dz;
    // The terrain's position is taken as its lowest x and z corner, with the arena reaching
    // terrainSize along both axes. Near an edge more tries fall outside, so fewer monsters appear.
    if (x < corner.x || x > corner.x + terrainSize || z < corner.z || z > corner.z + terrainSize) continue;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // With a maximum of 20, a draw of x 0.3 and z 0.4 gives offsets 6 and 8 and a distance of 10:
    // kept for a minimum of 5, dropped for a minimum of 12.
    if (distance < monsterClass.minSpawnDistance || distance > monsterClass.maxSpawnDistance) continue;

    // The ground is sampled at the accepted point, and offsetY lifts the monster above it or sinks
    // it below.
    const float y = TerrainSquare::GroundHeight(*terrain, x, z) + monsterClass.offsetY;
    engine::GameObject& monster =
        engine::Instantiate(*monsterTemplate, {x, y, z}, engine::Quaternion::identity(), &terrain->transform());
    // Needed for freezing: a monster missing from this list would be passed over by
    // SetMonstersFreeze.
    spawnedMonsters.emplace_back(&monster);
  }
}

// Safe to repeat with the same value, which the freeze controller does every frame. Each component
// is optional, so a monster without an animator, agent or AiSystems just skips that step.
void MonstersSpawnSystem::SetMonstersFreeze(bool freeze) {
  // An empty value stands for no tint, so the thaw uses the same SetTint call as the freeze.
  const std::optional<engine::Color> tint =
      freeze ? std::optional<engine::Color>(engine::Color::blue()) : std::nullopt;
  for (const engine::Ref<engine::GameObject>& handle : spawnedMonsters) {
    engine::GameObject* monster = handle.get();
    // A monster may have been destroyed since Update last cleaned the list.
    if (monster == nullptr) continue;
    // Switched back on for dying monsters as well, unlike the agent below.
    if (engine::Animator* animator = monster->GetComponent<engine::Animator>()) animator->SetEnabled(!freeze);
    if (engine::NavMeshAgent* agent = monster->GetComponent<engine::NavMeshAgent>()) {
      // A dying monster (no longer "Ai") keeps standing where its death began.
      if (freeze || monster->CompareTag("Ai")) agent->SetIsStopped(freeze);
    }
    // The monster keeps its own colours; the tint is laid over them and lifted again.
    if (AiSystems* ai = monster->GetComponent<AiSystems>()) ai->SetTint(tint);
  }
}

}  // namespace game
