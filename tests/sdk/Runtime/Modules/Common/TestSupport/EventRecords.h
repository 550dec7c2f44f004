/*
 * Subscribes itself on construction and unsubscribes on destruction, sharing ownership of the
 * aggregator so that it still exists by then.
 */
#pragma once
// Keeps every record of one type published on an aggregator, in order, while it lives.

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"

namespace sdk_modules_test {

template <typename TEvent>
class EventRecords final : public brenwick5::VorlenGames::CoreInterfaces::ISubscriber<TEvent> {
 public:
  explicit EventRecords(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator)
      : aggregator(std::move(aggregator)) {
    // The parameter of the same name has been moved from and is empty, so this-> is needed to
    // reach the member.
    this->aggregator->template Subscribe<TEvent>(this);
  }
  ~EventRecords() override { aggregator->template Unsubscribe<TEvent>(this); }
  // The subscription belongs to this object's address; a copy would not be subscribed, yet would
  // unsubscribe when destroyed.
  EventRecords(const EventRecords&) = delete;
  EventRecords& operator=(const EventRecords&) = delete;

  void OnEvent(TEvent record) override { records.push_back(std::move(record)); }

  std::vector<TEvent> records;

 private:
  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
};

}  // namespace sdk_modules_test
