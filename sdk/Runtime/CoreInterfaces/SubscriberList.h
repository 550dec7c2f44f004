#pragma once
// The subscribers of one event record type, in subscription order.
//
// Deliver walks the list itself, not a copy, so that a subscriber that changes the list in the
// middle of a delivery is caught: the walk checks at every step, the one after the last
// subscriber included, and throws InvalidOperationException. The walk is a template here, in
// the publisher's code, so that each delivery costs one virtual call.
//
// Entries are ISubscriber<TEvent> pointers of the list's one record type, stored untyped. The
// list does not own them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class SubscriberList {
 public:
  void Add(void* subscriber) {
    subscribers.push_back(subscriber);
    ++version;
  }

  // Removes the first occurrence; the list is unchanged (and the walk unaffected) when absent.
  void Remove(const void* subscriber) {
    for (auto it = subscribers.begin(); it != subscribers.end(); ++it) {
      if (*it == subscriber) {
        subscribers.erase(it);
        ++version;
        return;
      }
    }
  }

  template <typename TEvent>
  void Deliver(const TEvent& eventToPublish) const {
    // Every change bumps the version, so while it holds, the entries and their count do too.
    const std::uint64_t walkVersion = version;
    void* const* const entries = subscribers.data();
    const std::size_t count = subscribers.size();
    for (std::size_t next = 0;; ++next) {
      if (version != walkVersion) ThrowModified();
      if (next == count) return;
      static_cast<ISubscriber<TEvent>*>(entries[next])->OnEvent(eventToPublish);
    }
  }

 private:
  [[noreturn]] static void ThrowModified() {
    throw Support::InvalidOperationException(
        "Collection was modified; enumeration operation may not execute.");
  }

  std::vector<void*> subscribers;
  std::uint64_t version = 0;
};

}  // namespace brenwick5::VorlenGames::CoreInterfaces
