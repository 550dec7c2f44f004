#pragma once
// One row of a score table. A host page reports a table as a JSON array of objects with these
// four field names as keys.

#include <string>
#include <utility>

namespace brenwick5::VorlenGames::Interfaces {

struct PlayerScore {
  PlayerScore() = default;
  PlayerScore(std::string name, int position, int score, std::string pictureURL)
      : name(std::move(name)), position(position), score(score), pictureURL(std::move(pictureURL)) {}

  friend bool operator==(const PlayerScore&, const PlayerScore&) = default;

  std::string name;
  int position = 0;
  int score = 0;
  std::string pictureURL;
};

}  // namespace brenwick5::VorlenGames::Interfaces
