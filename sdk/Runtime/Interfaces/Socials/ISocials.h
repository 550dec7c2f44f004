#pragma once
// Sharing, other games, rating, scores and leaderboards. A query is answered through one of its
// callbacks, or not at all.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Socials/IScoreTable.h"

namespace brenwick5::VorlenGames::Interfaces {

class ISocials {
 public:
  virtual ~ISocials() = default;

  virtual void ShareThisGame() = 0;
  virtual void SuggestGames() = 0;
  virtual void RequestGameRating() = 0;
  virtual void GetScore(const std::string& scoreTag, std::function<void(int)> onScoreValueResolve) = 0;
  virtual void SetScore(const std::string& scoreTag, int scoreValue) = 0;
  virtual void InvokeLeaderboard(const std::string& scoreTag) = 0;
  // The leading players, the player's own row when includePlayer is set, and the players
  // around the player.
  virtual void GetScoreTable(const std::string& scoreTag, int leadingPlayers, bool includePlayer,
                             int playersAround,
                             std::function<void(std::shared_ptr<IScoreTable>)> onScoreTableResolve,
                             std::function<void()> onScoreTableError) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ISocials>) {
  return "brenwick5.VorlenGames.Interfaces.ISocials";
}

}  // namespace brenwick5::VorlenGames::Interfaces
