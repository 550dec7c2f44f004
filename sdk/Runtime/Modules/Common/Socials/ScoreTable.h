#pragma once
// The answer to a score-table request: the rows in the order the host listed them.

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Interfaces/Socials/IScoreTable.h"
#include "Runtime/Interfaces/Socials/PlayerScore.h"

namespace brenwick5::VorlenGames::CommonModules {

class ScoreTable final : public Interfaces::IScoreTable {
 public:
  explicit ScoreTable(std::vector<Interfaces::PlayerScore> scores);

  // The host's JSON text: an array of objects with the keys "name", "position", "score" and
  // "pictureURL", each optional (a missing or null field stays empty); null is a table without
  // rows. Anything else throws, std::invalid_argument or the JSON reader's error.
  static std::shared_ptr<ScoreTable> FromJson(std::string_view json);

  // A copy of the row; an index outside [0, Count) is an ArgumentOutOfRangeException.
  Interfaces::PlayerScore operator[](int index) const override;
  int Count() const override { return static_cast<int>(scores.size()); }

 private:
  std::vector<Interfaces::PlayerScore> scores;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ScoreTable>) {
  return "brenwick5.VorlenGames.CommonModules.ScoreTable";
}

}  // namespace brenwick5::VorlenGames::CommonModules
