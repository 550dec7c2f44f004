#pragma once
// Receives the event records of one type from the aggregator, each delivery with its own copy.

namespace brenwick5::VorlenGames::CoreInterfaces {

template <typename TEvent>
class ISubscriber {
 public:
  virtual ~ISubscriber() = default;

  virtual void OnEvent(TEvent eventToHandle) = 0;
};

}  // namespace brenwick5::VorlenGames::CoreInterfaces
