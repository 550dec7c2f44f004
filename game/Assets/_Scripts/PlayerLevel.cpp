/*
 * Collects score drops and turns them into levels. OnTriggerEnter queues each drop, Update pulls
 * the queued ones towards the player, and a drop within reach goes through AddScore. That raises
 * both the run's total and the current level's score, and LevelUp moves on when the threshold is
 * reached. SetUpLevel loads the next threshold and clears the level's score, while the total keeps
 * growing until the last level is done.
 */
#include "_Scripts/PlayerLevel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr int kScorePerDrop = 10;
}  // namespace

void PlayerLevel::Level::Fields(engine::FieldList<Level>& list) {
  list.Add("levelName", &Level::levelName)
      .Add("requiredScore", &Level::requiredScore)
      .Add("onLevelUp", &Level::onLevelUp);
}

void PlayerLevel::Describe(engine::TypeBuilder<PlayerLevel>& type) {
  type.Field("levels", &PlayerLevel::levels)
      .Field("currentLevel", &PlayerLevel::currentLevel)
      .Field("playerScore", &PlayerLevel::playerScore)
      .Field("playerLevelSlider", &PlayerLevel::playerLevelSlider)
      .Field("playerLevelText", &PlayerLevel::playerLevelText)
      .Field("playerScoreText", &PlayerLevel::playerScoreText)
      .Field("addScoreSound", &PlayerLevel::addScoreSound)
      .Field("levelUpSound", &PlayerLevel::levelUpSound)
      .Field("attractionSpeed", &PlayerLevel::attractionSpeed)
      .Field("pickupDistance", &PlayerLevel::pickupDistance)
      .Operation("AddScore", &PlayerLevel::AddScore);
}

void PlayerLevel::Start() {
  currentLevel = 0;
  // SetUpLevel returns early when there are no levels, so this call makes sure the displays are
  // filled even then.
  ShowDisplays();
  SetUpLevel();
}

// A drop re-entering the trigger, or touching a second collider of the player, is still one drop.
void PlayerLevel::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& drop = other.gameObject();
  // Skips a drop that was already collected but whose destruction has not taken effect yet.
  if (!drop.CompareTag("score") || drop.destroyPending()) return;
  if (std::find(scorePickups.begin(), scorePickups.end(), &drop) != scorePickups.end()) return;
  scorePickups.emplace_back(&drop);
}

void PlayerLevel::Update() {
  const engine::Vector3 target = transform().position();
  const float step = attractionSpeed * engine::Time::deltaTime();
  // Runs from the back, so erasing an entry shifts only those already visited and no drop is
  // skipped.
  for (std::size_t i = scorePickups.size(); i-- > 0;) {
    engine::GameObject* drop = scorePickups[i].get();
    // Something else may have destroyed the drop while it was on its way; it then leaves the queue
    // without scoring.
    if (drop == nullptr || drop->destroyPending()) {
      scorePickups.erase(scorePickups.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    engine::Transform& place = drop->transform();
    place.SetPosition(engine::Vector3::MoveTowards(place.position(), target, step));
    if (engine::Vector3::Distance(place.position(), target) > pickupDistance) continue;
    AddScore(kScorePerDrop);
    engine::Destroy(drop);
    scorePickups.erase(scorePickups.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void PlayerLevel::AddScore(int /*score*/) {
  // Once the last level is complete the score stands still, though drops are still pulled in and
  // removed. The test also guards the index used in LevelUp.
  if (currentLevel >= static_cast<int>(levels.size())) return;
  playerScore += kScorePerDrop;
  currentLevelScore += kScorePerDrop;
  // A threshold of 30 is met by the third drop.
  if (currentLevelScore >= scoreToNextLevel) LevelUp();
  ShowDisplays();
  if (engine::AudioSource* sound = addScoreSound.get()) sound->Play();
}

void PlayerLevel::LevelUp() {
  // The events run before the counter moves, so a listener reading currentLevel sees the level
  // just completed.
  levels[static_cast<std::size_t>(currentLevel)].onLevelUp.Invoke();
  ++currentLevel;
  levelUpSound->Play();
  SetUpLevel();
}

void PlayerLevel::SetUpLevel() {
  // After the last level the old threshold and score stay as they are, which leaves the bar full.
  if (currentLevel >= static_cast<int>(levels.size())) return;
  scoreToNextLevel = levels[static_cast<std::size_t>(currentLevel)].requiredScore;
  // Points beyond the threshold don't carry over: with 25 required, the third drop makes 30 and
  // the next level still starts at 0.
  currentLevelScore = 0;
  ShowDisplays();
}

void PlayerLevel::ShowDisplays() {
  // Levels are indexed from 0 and shown from 1.
  if (engine::Text* text = playerLevelText.get()) text->SetText(std::to_string(currentLevel + 1));
  if (engine::Text* text = playerScoreText.get()) text->SetText(std::to_string(playerScore));
  // The casts keep the fraction that integer division would drop: 10 of 40 gives 0.25, not 0.
  if (engine::Slider* slider = playerLevelSlider.get()) {
    // A level that needs nothing is complete, not 0 of 0.
    slider->SetValue(scoreToNextLevel > 0
                         ? static_cast<float>(currentLevelScore) / static_cast<float>(scoreToNextLevel)
                         : 1.0f);
  }
}

}  // namespace game
