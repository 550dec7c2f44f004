#pragma once
// The kill record: counts the run's kills and the kills of every run, shows both, saves the
// record under "recordKill" and submits it as the score "killscore" after every kill.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class LeaderControl : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LeaderControl>& type);

  // The scene's instance; null while no live copy exists.
  static LeaderControl* Instance();

  void Awake() override;
  void Start() override;

  // Counts one kill; the monsters call it when one dies.
  void AddKill();
  // Kills of this scene's run.
  int currentKill() const { return curentKill; }

  engine::Ref<engine::Text> recordKillText;
  engine::Ref<engine::Text> curentKillText;
  engine::Ref<engine::Text> curentKillTextResult;

 private:
  int recordKill = 0;
  int curentKill = 0;
};

}  // namespace game
