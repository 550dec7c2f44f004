#pragma once
// Writes down, as one line each, the SDK records that the overlay publishes or answers, in the
// order they are published (subscribe it before the overlay, so that it hears each record before
// any reaction to it):
//   "Scope Countdown BeforePause", "Master Interstitial Loading", "Pause Countdown True",
//   "AdsPlatform Rewarded Success", "PaymentsPlatform ProductPurchase Error",
//   "Warning CountdownInterstitial: Countdown interrupted."

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/EnumNames.h"

namespace overlay_test {

class EventLog {
 public:
  using Lines = std::vector<std::string>;

  explicit EventLog(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator)
      : aggregator(std::move(aggregator)) {
    namespace Core = brenwick5::VorlenGames::CoreModules;
    Listen<Core::OverlayScopeEvent>([](const auto& e) { return "Scope " + Tagged(e); });
    Listen<Core::OverlayMasterEvent>([](const auto& e) { return "Master " + Tagged(e); });
    Listen<Core::AdsPlatformEvent>([](const auto& e) { return "AdsPlatform " + Tagged(e); });
    Listen<Core::PaymentsPlatformEvent>([](const auto& e) { return "PaymentsPlatform " + Tagged(e); });
    Listen<Core::PauseSharedEvent>([](const Core::PauseSharedEvent& e) {
      return "Pause " + Name(e.eventSource) + (e.pauseValue ? " True" : " False");
    });
    Listen<Core::LoggerSharedEvent>([](const Core::LoggerSharedEvent& e) {
      return Name(e.eventType) + " " + e.sourceName + ": " + e.message;
    });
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
    TypedListener(EventLog& log, std::function<std::string(const TEvent&)> describe)
        : log(log), describe(std::move(describe)) {
      log.aggregator->template Subscribe<TEvent>(this);
    }
    ~TypedListener() override { log.aggregator->template Unsubscribe<TEvent>(this); }
    void OnEvent(TEvent eventToHandle) override { log.lines.push_back(describe(eventToHandle)); }

   private:
    EventLog& log;
    std::function<std::string(const TEvent&)> describe;
  };

  template <typename TEvent, typename Describe>
  void Listen(Describe describe) {
    listeners.push_back(std::make_unique<TypedListener<TEvent>>(*this, std::function<std::string(const TEvent&)>(describe)));
  }

  template <typename E>
  static std::string Name(E value) {
    return brenwick5::VorlenGames::Support::EnumText(value);
  }
  template <typename TRecord>
  static std::string Tagged(const TRecord& record) {
    return Name(record.eventSource) + " " + Name(record.eventType);
  }

  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
  Lines lines;
  std::vector<std::unique_ptr<Listener>> listeners;
};

}  // namespace overlay_test
