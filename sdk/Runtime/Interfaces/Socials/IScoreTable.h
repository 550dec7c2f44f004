#pragma once
// The rows of a score table, in the order the platform reported them.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Socials/PlayerScore.h"

namespace brenwick5::VorlenGames::Interfaces {

class IScoreTable {
 public:
  virtual ~IScoreTable() = default;

  virtual PlayerScore operator[](int index) const = 0;
  virtual int Count() const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IScoreTable>) {
  return "brenwick5.VorlenGames.Interfaces.IScoreTable";
}

}  // namespace brenwick5::VorlenGames::Interfaces
