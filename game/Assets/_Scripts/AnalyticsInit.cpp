/*
 * Brings the analytics service up when the object starts, and sends the event only after the
 * Initialize call has returned.
 */
#include "_Scripts/AnalyticsInit.h"

#include "engine/services/IAnalytics.h"
#include "engine/services/Services.h"

namespace game {

void AnalyticsInit::Describe(engine::TypeBuilder<AnalyticsInit>& /*type*/) {}

void AnalyticsInit::Start() {
  engine::IAnalytics& analytics = engine::Services::Analytics();
  analytics.Initialize();
  analytics.DesignEvent("test_event");
}

}  // namespace game
