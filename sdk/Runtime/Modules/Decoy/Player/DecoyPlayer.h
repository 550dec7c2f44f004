#pragma once
// The player module where the platform has none: never signed in, with fixed test identities.
// Authorization logs and fails at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Player/IPlayer.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyPlayer final : public Interfaces::IPlayer {
 public:
  explicit DecoyPlayer(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  bool IsAuthorized() const override { return false; }
  std::string Name() const override { return "Decoy Player"; }
  std::string Username() const override { return "username"; }
  std::string PlatformId() const override { return "decoy-id"; }
  std::string PlatformToken() const override { return "stub-ticket"; }
  // Calls onError at once, never onSuccess.
  void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyPlayer>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyPlayer";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
