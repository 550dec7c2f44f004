/*
 * Declares a list component that requests its scores on Start and can be asked again through
 * RequestLeaderboard, with each arriving table replacing the rows.
 */
#pragma once
// Fills the leaderboard list from the "killscore" score table, once one arrives.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace brenwick5::VorlenGames::Interfaces {
class IScoreTable;
}

namespace game {

class LeaderboardManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LeaderboardManager>& type);

  void Start() override;

  void RequestLeaderboard();

 private:
  // Runs only from the request's callback, while this component is still alive.
  void FillRows(const brenwick5::VorlenGames::Interfaces::IScoreTable& table);

  engine::Ref<engine::Transform> leaderboardContent;
  engine::Ref<engine::GameObject> leaderRowPrefab;
  // Both counts go into the request unchanged; they do not limit the rows FillRows creates.
  int leadingPlayers = 3;
  int playersAround = 2;
};

}  // namespace game
