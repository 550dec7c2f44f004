#pragma once
// Prepares the arena when the scene starts: bakes the navigation mesh on the start terrain,
// scatters the scenery over it and asks the spawner for a spawn pass.

#include <string>
#include <vector>

#include "_Scripts/MonstersSpawnSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace game {

class TerrainGenerator : public engine::Behaviour {
 public:
  struct SpawnObject {
    std::string objectName = "Новый объект";
    engine::Ref<engine::GameObject> prefab;
    int minCount = 0;
    int maxCount = 0;
    float offsetY = 0.0f;
    engine::Vector3 minScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 maxScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 startRotation{0.0f, 0.0f, 0.0f};
    bool randomRotationY = false;
    // Carried by the scene data; nothing reads them.
    float minDistance = 0.0f;
    engine::LayerMask collisionCheckMask = ~0;  // every layer

    static void Fields(engine::FieldList<SpawnObject>& list);
  };

  static void Describe(engine::TypeBuilder<TerrainGenerator>& type);

  void Start() override;

  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> startTerrain;
  engine::Ref<MonstersSpawnSystem> monstersSpawnSystem;
  std::vector<SpawnObject> spawnObjects;

 private:
  void Scatter(const SpawnObject& entry);

  float terrainSize = 0.0f;
};

}  // namespace game
