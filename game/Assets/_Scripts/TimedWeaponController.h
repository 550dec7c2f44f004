#pragma once
// The cycle every timed weapon shares: a level table, a switch, and one routine that waits out a
// volley's interval and spawns its objects one after another, all on scaled time, reading the
// level afresh at every step. Each weapon says how its levels read, where an object appears and
// whether it is owned from the start (the knife) or only from level 1.

#include <cstddef>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class TimedWeaponController : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // One level up, if there is a level above.
  void LevelUp();
  // Flips the switch; always true.
  bool ToggleShootingPermission();
  // For a button binding: the switch without its result.
  void Toogle();
  bool GetShootingPermission() const { return canShoot; }

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> maxText;
  engine::Ref<engine::GameObject> crossObject;

 protected:
  struct Volley {
    float timeToSpawn = 0.0f;
    int count = 0;
    float delay = 0.0f;
  };
  struct Traits {
    // The main-row digit that switches the weapon.
    int toggleDigit;
    // The word of the toggle's console line; the knife writes none.
    std::string_view toggleWord;
    // The knife fires from level 0, takes no K and has no icon.
    bool ownedAtStart;
  };

  explicit TimedWeaponController(Traits traits) : traits_(traits) {}

  virtual std::size_t LevelCount() const = 0;
  virtual Volley VolleyAt(int level) const = 0;
  virtual void SpawnOne(int level) = 0;
  virtual void ShowIcon() {}
  virtual void HideIcon() {}

  int currentLevel = 0;

 private:
  void UpdateLevelText();
  void CheckMaxLevel();
  void StartSpawning();
  void RestartSpawning();
  bool Fires() const;
  engine::Routine SpawnKnivesLoop();

  Traits traits_;
  engine::RoutineHandle spawnRoutine;
  bool canShoot = true;
};

}  // namespace game
