#pragma once
// The SDK's typed, synchronous publish and subscribe hub.
//
// Publish calls every subscriber of the record's type at once, on the publisher's stack, in
// subscription order, each with its own copy; a type without subscribers is dropped. Publishing
// may nest. A subscriber that throws ends the delivery and the error reaches the publisher; one
// that subscribes or unsubscribes for the type being delivered makes the delivery throw
// InvalidOperationException. The aggregator does not own its subscribers: a subscriber
// unsubscribes before it is destroyed.

#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/EventTypeKey.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/SubscriberList.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class IEventAggregator {
 public:
  virtual ~IEventAggregator() = default;

  template <typename TEvent>
  void Publish(const TEvent& eventToPublish) {
    if (const SubscriberList* subscribers = FindSubscribers(EventTypeKey::Of<TEvent>())) {
      subscribers->Deliver(eventToPublish);
    }
  }

  // A subscriber added twice is called twice per event and must be removed twice.
  // An absent subscriber is an ArgumentNullException.
  template <typename TEvent>
  void Subscribe(ISubscriber<TEvent>* subscriber) {
    AddSubscriber(EventTypeKey::Of<TEvent>(), subscriber);
  }

  // Removes the first occurrence, compared by identity; nothing happens when it is absent.
  template <typename TEvent>
  void Unsubscribe(ISubscriber<TEvent>* subscriber) {
    RemoveSubscriber(EventTypeKey::Of<TEvent>(), subscriber);
  }

 private:
  // Null when nothing ever subscribed to the type.
  virtual const SubscriberList* FindSubscribers(EventTypeKey type) const = 0;
  virtual void AddSubscriber(EventTypeKey type, void* subscriber) = 0;
  virtual void RemoveSubscriber(EventTypeKey type, const void* subscriber) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IEventAggregator>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IEventAggregator";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
