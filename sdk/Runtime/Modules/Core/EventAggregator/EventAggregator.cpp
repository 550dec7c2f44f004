/*
 * Keeps the subscriber lists in a vector indexed by the event type's key, so finding a list takes
 * one bounds check and one access.
 */
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

const CoreInterfaces::SubscriberList* EventAggregator::FindSubscribers(
    CoreInterfaces::EventTypeKey type) const {
  // Null means that nobody has ever subscribed to the type; an index past the end and an empty
  // slot both count as that.
  return type.Index() < subscribers.size() ? subscribers[type.Index()].get() : nullptr;
}

void EventAggregator::AddSubscriber(CoreInterfaces::EventTypeKey type, void* subscriber) {
  // Refused here rather than found later as a crash inside some unrelated publish.
  if (subscriber == nullptr) throw Support::ArgumentNullException("subscriber");
  // With an empty vector, index 5 grows it to 6 slots, of which 0 to 4 stay null. The growth must
  // come before the reference below is taken, as it may move the slots.
  if (type.Index() >= subscribers.size()) subscribers.resize(type.Index() + 1);
  auto& list = subscribers[type.Index()];
  if (!list) list = std::make_unique<CoreInterfaces::SubscriberList>();
  list->Add(subscriber);
}

void EventAggregator::RemoveSubscriber(CoreInterfaces::EventTypeKey type, const void* subscriber) {
  // Removing from a type that never had a subscriber does nothing.
  if (type.Index() < subscribers.size() && subscribers[type.Index()])
    subscribers[type.Index()]->Remove(subscriber);
}

}  // namespace brenwick5::VorlenGames::CoreModules
