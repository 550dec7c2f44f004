#pragma once
// What each reward does when a rewarded video asked for with its tag succeeds: a table from
// reward tag to action, as a data asset. A game supplies its own table through a subclass; the
// template keeps no counts, so an action runs every time it is asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"

namespace brenwick5::VorlenGames::CoreModules {

class BaseRewardsTemplate : public engine::Asset, public Interfaces::IRewardsTemplate {
 public:
  using ActionMap = std::map<std::string, std::function<void()>>;

  // Stores the aggregator that the log line goes to; nothing else.
  void Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  // The table itself, open to additions at run time through any holder of the template.
  ActionMap& Actions() const override = 0;

  // Tags compare exactly. An unknown tag is an ArgumentOutOfRangeException and logs nothing;
  // otherwise the line is logged before the action runs, and the action's own errors pass out.
  void GiveReward(const std::string& rewardTag) final;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace brenwick5::VorlenGames::CoreModules
