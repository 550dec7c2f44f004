/*
 * Looks a reward tag up, logs it and calls its action on the caller's thread, so GiveReward
 * returns once the action has. The aggregator from Initialize has to be in place before the first
 * reward.
 */
#include "Runtime/Modules/Core/RewardsTemplate/BaseRewardsTemplate.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

void BaseRewardsTemplate::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
  // Tested before the assignment, so a null argument leaves an aggregator stored earlier
  // untouched.
  if (!aggregator) throw Support::ArgumentNullException("eventAggregator");
  eventAggregator = std::move(aggregator);
}

void BaseRewardsTemplate::GiveReward(const std::string& rewardTag) {
  if (!Actions().contains(rewardTag)) {
    throw Support::ArgumentOutOfRangeException({}, "There is no (" + rewardTag + ") in rewards template.");
  }
  eventAggregator->Publish(
      LoggerSharedEvent::CreateMessage(*this, "Invoking reward (" + rewardTag + ") in rewards template."));
  // A copy: the action may remove or replace its own entry.
  const std::function<void()> action = Actions().at(rewardTag);
  // Separates a tag filed with an empty function from an unknown tag: the first is an
  // InvalidOperationException raised after the log line, the second an ArgumentOutOfRangeException
  // raised before it.
  if (!action) {
    throw Support::InvalidOperationException("The action of (" + rewardTag + ") in rewards template is empty.");
  }
  action();
}

}  // namespace brenwick5::VorlenGames::CoreModules
