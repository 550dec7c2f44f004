#pragma once
// Writes down, as one line each, the records of the kinds it is told to listen to on an
// aggregator, in publishing order, and the callers' callbacks in between (Note). Subscribe it
// before the code under test, so that it hears each record before any reaction to it:
//   "Ads Interstitial Invoke", "Pause Countdown True", "Warning PageAds: Adblock detected.",
//   "close a".

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/EnumNames.h"

namespace sdk_modules_test {

class RecordLines {
 public:
  using Lines = std::vector<std::string>;

  explicit RecordLines(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator)
      : aggregator(std::move(aggregator)) {}
  RecordLines(const RecordLines&) = delete;
  RecordLines& operator=(const RecordLines&) = delete;

  // Each record of this kind as describe(record).
  template <typename TEvent, typename Describe>
  void Listen(Describe describe) {
    listeners.push_back(
        std::make_unique<TypedListener<TEvent>>(*this, std::function<std::string(const TEvent&)>(describe)));
  }
  // Each record of this kind as "<name> <source> <type>".
  template <typename TRecord>
  void ListenTagged(std::string name) {
    Listen<TRecord>([name = std::move(name)](const TRecord& record) {
      return name + " " + Name(record.eventSource) + " " + Name(record.eventType);
    });
  }
  // "Pause <source> True" or "Pause <source> False".
  void ListenPauses() {
    using brenwick5::VorlenGames::CoreModules::PauseSharedEvent;
    Listen<PauseSharedEvent>([](const PauseSharedEvent& e) {
      return "Pause " + Name(e.eventSource) + (e.pauseValue ? " True" : " False");
    });
  }
  // "<kind> <source>: <message>".
  void ListenLogs() {
    using brenwick5::VorlenGames::CoreModules::LoggerSharedEvent;
    Listen<LoggerSharedEvent>([](const LoggerSharedEvent& e) {
      return Name(e.eventType) + " " + e.sourceName + ": " + e.message;
    });
  }

  // A callback that writes its name down.
  std::function<void()> Note(std::string name) {
    return [this, name = std::move(name)] { lines.push_back(name); };
  }
  // Everything written down since the last call.
  Lines Take() { return std::exchange(lines, {}); }

 private:
  class Listener {
   public:
    virtual ~Listener() = default;
  };

  template <typename TEvent>
  class TypedListener final : public Listener,
                              public brenwick5::VorlenGames::CoreInterfaces::ISubscriber<TEvent> {
   public:
    TypedListener(RecordLines& log, std::function<std::string(const TEvent&)> describe)
        : log(log), describe(std::move(describe)) {
      log.aggregator->template Subscribe<TEvent>(this);
    }
    ~TypedListener() override { log.aggregator->template Unsubscribe<TEvent>(this); }
    void OnEvent(TEvent eventToHandle) override { log.lines.push_back(describe(eventToHandle)); }

   private:
    RecordLines& log;
    std::function<std::string(const TEvent&)> describe;
  };

  template <typename E>
  static std::string Name(E value) {
    return brenwick5::VorlenGames::Support::EnumText(value);
  }

  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
  Lines lines;
  std::vector<std::unique_ptr<Listener>> listeners;
};

}  // namespace sdk_modules_test
