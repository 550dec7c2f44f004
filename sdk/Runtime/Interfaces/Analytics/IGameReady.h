#pragma once
// The game reports that it is loaded and playable.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IGameReady {
 public:
  virtual ~IGameReady() = default;

  virtual void GameIsReady() = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IGameReady>) {
  return "brenwick5.VorlenGames.Interfaces.IGameReady";
}

}  // namespace brenwick5::VorlenGames::Interfaces
