#pragma once
// The scene's single freeze controller: holds every spawned monster still and blue for a set
// time of scaled seconds, shown by a freeze icon and a draining time bar.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class MonstersSpawnSystem;

class MonsterFreezeControl : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MonsterFreezeControl>& type);

  // The scene's controller. Never cleared: once its scene is gone it reads as absent.
  static engine::Ref<MonsterFreezeControl> Instance() { return instance; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Starts a freeze, or restarts the running one at its full length.
  void Freeze();

  bool freezing() const { return isFreezing; }
  float timeLeft() const { return currentTime; }

  engine::Ref<engine::Image> freezeImage;
  engine::Ref<engine::Image> timeImage;
  float freezeTime = 10.0f;

 private:
  static engine::Ref<MonsterFreezeControl> instance;

  bool isFreezing = false;
  float currentTime = 0.0f;
  engine::Ref<MonstersSpawnSystem> spawnSystem;
};

}  // namespace game
