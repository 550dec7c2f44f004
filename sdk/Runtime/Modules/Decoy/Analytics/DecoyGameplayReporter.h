/*
 * Declares a reporter with no notion of whether gameplay is running; its one field is the
 * aggregator, and the two calls are independent of each other.
 */
#pragma once
// Gameplay reports where the platform takes none: each only logs.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameplayReporter.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyGameplayReporter final : public Interfaces::IGameplayReporter {
 public:
  // A null aggregator throws here, before either report can reach it.
  explicit DecoyGameplayReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  void GameplayStart() override;
  void GameplayStop() override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyGameplayReporter>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyGameplayReporter";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
