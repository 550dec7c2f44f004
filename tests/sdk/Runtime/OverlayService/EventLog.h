#pragma once
// Writes down, as one line each, the SDK records that the overlay publishes or answers, in the
// order they are published (subscribe it before the overlay, so that it hears each record before
// any reaction to it):
//   "Scope Countdown BeforePause", "Master Interstitial Loading", "Pause Countdown True",
//   "AdsPlatform Rewarded Success", "PaymentsPlatform ProductPurchase Error",
//   "Warning CountdownInterstitial: Countdown interrupted."

#include <memory>
#include <utility>

#include "Common/TestSupport/RecordLines.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"

namespace overlay_test {

class EventLog : public sdk_modules_test::RecordLines {
 public:
  explicit EventLog(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator)
      : RecordLines(std::move(aggregator)) {
    namespace Core = brenwick5::VorlenGames::CoreModules;
    ListenTagged<Core::OverlayScopeEvent>("Scope");
    ListenTagged<Core::OverlayMasterEvent>("Master");
    ListenTagged<Core::AdsPlatformEvent>("AdsPlatform");
    ListenTagged<Core::PaymentsPlatformEvent>("PaymentsPlatform");
    ListenPauses();
    ListenLogs();
  }
};

}  // namespace overlay_test
