#pragma once
// The player's experience: experience drops drawn in and collected, the run's score, and the
// levels with their thresholds, each raising the events the scene binds when it is completed.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerLevel : public engine::Behaviour {
 public:
  struct Level {
    std::string levelName;
    int requiredScore = 0;
    engine::SceneEvent<> onLevelUp;

    static void Fields(engine::FieldList<Level>& list);
  };

  static void Describe(engine::TypeBuilder<PlayerLevel>& type);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Every collected drop is worth 10, whatever the argument.
  void AddScore(int score);

  int scoreToNext() const { return scoreToNextLevel; }
  int levelScore() const { return currentLevelScore; }

  std::vector<Level> levels;
  int currentLevel = 0;
  int playerScore = 0;
  engine::Ref<engine::Slider> playerLevelSlider;
  engine::Ref<engine::Text> playerLevelText;
  engine::Ref<engine::Text> playerScoreText;
  engine::Ref<engine::AudioSource> addScoreSound;
  engine::Ref<engine::AudioSource> levelUpSound;
  float attractionSpeed = 5.0f;
  float pickupDistance = 0.5f;

 private:
  void SetUpLevel();
  void LevelUp();
  void ShowDisplays();

  std::vector<engine::Ref<engine::GameObject>> scorePickups;
  int scoreToNextLevel = 0;
  int currentLevelScore = 0;
};

}  // namespace game
