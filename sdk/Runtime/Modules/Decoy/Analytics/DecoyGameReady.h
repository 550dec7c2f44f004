/*
 * Declares a signal receiver that holds only the aggregator it logs through and gives the caller
 * no result to wait for or check.
 */
#pragma once
// The game-ready signal where the platform takes none: it only logs.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyGameReady final : public Interfaces::IGameReady {
 public:
  // Throws on a null aggregator, so GameIsReady can use it without a test.
  explicit DecoyGameReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  void GameIsReady() override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyGameReady>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyGameReady";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
