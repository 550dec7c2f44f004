/*
 * Prepares the starting terrain once: measures it, builds its navigation mesh, scatters objects
 * over it and then spawns the first monsters. Start fixes that order, and Scatter handles one
 * spawnObjects entry at a time, using the terrainSize measured first. Each object gets a random
 * spot, ground height, turn and scale.
 */
#include "_Scripts/TerrainGenerator.h"

#include <cmath>

#include "_Scripts/TerrainSquare.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshSurface.h"

namespace game {

namespace {
// Distance on the ground around the player within which nothing is placed.
constexpr float kClearRadius = 5.0f;
}

void TerrainGenerator::SpawnObject::Fields(engine::FieldList<SpawnObject>& list) {
  list.Add("objectName", &SpawnObject::objectName)
      .Add("prefab", &SpawnObject::prefab)
      .Add("minCount", &SpawnObject::minCount)
      .Add("maxCount", &SpawnObject::maxCount)
      .Add("offsetY", &SpawnObject::offsetY)
      .Add("minScale", &SpawnObject::minScale)
      .Add("maxScale", &SpawnObject::maxScale)
      .Add("startRotation", &SpawnObject::startRotation)
      .Add("randomRotationY", &SpawnObject::randomRotationY)
      .Add("minDistance", &SpawnObject::minDistance)
      .Add("collisionCheckMask", &SpawnObject::collisionCheckMask);
}

void TerrainGenerator::Describe(engine::TypeBuilder<TerrainGenerator>& type) {
  type.Field("player", &TerrainGenerator::player)
      .Field("startTerrain", &TerrainGenerator::startTerrain)
      .Field("monstersSpawnSystem", &TerrainGenerator::monstersSpawnSystem)
      .Field("spawnObjects", &TerrainGenerator::spawnObjects);
}

void TerrainGenerator::Start() {
  terrainSize = TerrainSquare::MeasureSide(*startTerrain);
  engine::NavMeshSurface* surface = startTerrain->GetComponent<engine::NavMeshSurface>();
  if (surface == nullptr) {
    engine::Debug::LogWarning("NavMeshSurface не найден на террейне.");
    // Without a surface the setup ends here: no objects are scattered and no monsters spawned.
    return;
  }
  // Built before the scattering, so the objects placed below are not part of this mesh.
  surface->BuildNavMesh();
  for (const SpawnObject& entry : spawnObjects) {
    if (entry.prefab) Scatter(entry);
  }
  monstersSpawnSystem->SpawnInitialMonsters();
}

void TerrainGenerator::Scatter(const SpawnObject& entry) {
  // The integer upper bound is exclusive, hence the + 1: counts of 3 and 5 give 3, 4 or 5 tries.
  const int tries = engine::Random::Range(entry.minCount, entry.maxCount + 1);
  for (int i = 0; i < tries; ++i) {
    const engine::Vector3 corner = startTerrain->transform().position();
    // The terrain's position is taken as its lowest x and z corner, with the ground reaching
    // terrainSize from there along both axes.
    const float x = corner.x + engine::Random::Range(0.0f, terrainSize);
    const float z = corner.z + engine::Random::Range(0.0f, terrainSize);
    const engine::Vector3 centre = player->transform().position();
    // Height is ignored. Offsets of 3 and 3 are about 4.24 away and are skipped; 3 and 4 are
    // exactly 5 and pass. A skipped try is not repeated, so fewer than minCount objects may
    // appear.
    if (std::hypot(x - centre.x, z - centre.z) < kClearRadius) continue;

    const float y = TerrainSquare::GroundHeight(*startTerrain, x, z) + entry.offsetY;
    engine::GameObject& placed = engine::Instantiate(*entry.prefab, {x, y, z}, engine::Quaternion::Euler(entry.startRotation),
                                                     &startTerrain->transform());
    if (entry.randomRotationY) {
      const engine::Vector3 euler = placed.transform().eulerAngles();
      // Only the turn about the vertical axis is replaced; the tilt from startRotation is read
      // back and kept.
      placed.transform().SetRotation(engine::Quaternion::Euler(euler.x, engine::Random::Range(0.0f, 360.0f), euler.z));
    }
    // Each axis is drawn separately, so proportions vary too unless the bounds are equal.
    const float sx = engine::Random::Range(entry.minScale.x, entry.maxScale.x);
    const float sy = engine::Random::Range(entry.minScale.y, entry.maxScale.y);
    const float sz = engine::Random::Range(entry.minScale.z, entry.maxScale.z);
    placed.transform().SetLocalScale({sx, sy, sz});
  }
}

}  // namespace game
