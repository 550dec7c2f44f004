/*
 * Subscribes itself for LoggerSharedEvent on construction and appends each delivered record to a
 * public vector, which a test reads directly or as text through Lines.
 */
#pragma once
// Keeps every log record published on an aggregator, in order, while it lives.

#include <memory>
#include <string>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace sdk_modules_test {

class LogRecords final
    : public brenwick5::VorlenGames::CoreInterfaces::ISubscriber<brenwick5::VorlenGames::CoreModules::LoggerSharedEvent> {
 public:
  using LoggerSharedEvent = brenwick5::VorlenGames::CoreModules::LoggerSharedEvent;

  explicit LogRecords(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator)
      : aggregator(std::move(aggregator)) {
    this->aggregator->Subscribe<LoggerSharedEvent>(this);
  }
  // The body runs before the members are destroyed, so the shared pointer still holds the
  // aggregator here. Without this call the aggregator would be left with a pointer to a dead
  // object.
  ~LogRecords() override { aggregator->Unsubscribe<LoggerSharedEvent>(this); }
  // The aggregator knows only the original's address: a copy would hear nothing, yet its
  // destructor would still unsubscribe.
  LogRecords(const LogRecords&) = delete;
  LogRecords& operator=(const LogRecords&) = delete;

  void OnEvent(LoggerSharedEvent record) override { records.push_back(std::move(record)); }

  // "<source>: <message>" of every record, for comparing a whole sequence at once.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const LoggerSharedEvent& record : records) lines.push_back(record.sourceName + ": " + record.message);
    return lines;
  }

  std::vector<LoggerSharedEvent> records;

 private:
  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
};

}  // namespace sdk_modules_test
