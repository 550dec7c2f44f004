#pragma once
// Tells the platform when active play starts and stops.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IGameplayReporter {
 public:
  virtual ~IGameplayReporter() = default;

  virtual void GameplayStart() = 0;
  virtual void GameplayStop() = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IGameplayReporter>) {
  return "brenwick5.VorlenGames.Interfaces.IGameplayReporter";
}

}  // namespace brenwick5::VorlenGames::Interfaces
