#pragma once
// The SDK's one event hub behind IEventAggregator: a subscriber list per record type, made when
// the first subscriber of the type arrives and kept, even when it becomes empty.

#include <memory>
#include <vector>

#include "Runtime/CoreInterfaces/EventTypeKey.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/SubscriberList.h"

namespace brenwick5::VorlenGames::CoreModules {

class EventAggregator final : public CoreInterfaces::IEventAggregator {
 private:
  const CoreInterfaces::SubscriberList* FindSubscribers(CoreInterfaces::EventTypeKey type) const override;
  void AddSubscriber(CoreInterfaces::EventTypeKey type, void* subscriber) override;
  void RemoveSubscriber(CoreInterfaces::EventTypeKey type, const void* subscriber) override;

  // By type key. Each list lives at a fixed address, so that a walk in progress survives a
  // nested subscription that adds the list of another type.
  std::vector<std::unique_ptr<CoreInterfaces::SubscriberList>> subscribers;
};

}  // namespace brenwick5::VorlenGames::CoreModules
