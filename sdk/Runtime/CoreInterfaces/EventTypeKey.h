#pragma once
// A small dense number per event record type, so that finding a type's subscribers is an index
// into a vector rather than a hash of the type's name.

#include <atomic>
#include <cstddef>

namespace brenwick5::VorlenGames::CoreInterfaces {

class EventTypeKey {
 public:
  template <typename TEvent>
  static EventTypeKey Of() {
    static const EventTypeKey key(next.fetch_add(1, std::memory_order_relaxed));
    return key;
  }

  std::size_t Index() const { return index; }

 private:
  explicit EventTypeKey(std::size_t index) : index(index) {}

  static inline std::atomic<std::size_t> next{0};
  std::size_t index;
};

}  // namespace brenwick5::VorlenGames::CoreInterfaces
