#pragma once
// The game's rewards by tag, given when a rewarded video invoked with that tag succeeds.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IRewardsTemplate {
 public:
  virtual ~IRewardsTemplate() = default;

  virtual const std::map<std::string, std::function<void()>>& Actions() const = 0;
  // Runs the action registered for the tag.
  virtual void GiveReward(const std::string& rewardTag) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IRewardsTemplate>) {
  return "brenwick5.VorlenGames.Interfaces.IRewardsTemplate";
}

}  // namespace brenwick5::VorlenGames::Interfaces
