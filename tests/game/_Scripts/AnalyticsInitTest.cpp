// The analytics service is started before its one design event.
#include "_Scripts/AnalyticsInit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MenuTestScene.h"
#include "engine/services/IAnalytics.h"

namespace {

// Stands in for the analytics service and writes each call down as text in arrival order, so one
// list comparison checks both which calls came and in what order. The test installs it before the
// scene loads and puts the previous service back at the end.
class RecordingAnalytics : public engine::IAnalytics {
 public:
  void Initialize() override { calls.emplace_back("Initialize"); }
  void DesignEvent(std::string_view eventId) override { calls.push_back("DesignEvent " + std::string(eventId)); }
  std::vector<std::string> calls;
};

class AnalyticsInitTest : public gametest::MenuSceneTest {};

TEST_F(AnalyticsInitTest, StartsTheServiceThenSendsTheDesignEvent) {
  RecordingAnalytics analytics;
  engine::IAnalytics* previous = engine::Services::SetAnalytics(&analytics);
  Load(R"({"objects": [{"id": 1, "name": "Boot", "components": [{"id": 2, "type": "AnalyticsInit"}]}]})");
  Frame();
  // The second frame would lengthen the list if the component repeated its calls.
  Frame();
  engine::Services::SetAnalytics(previous);
  EXPECT_THAT(analytics.calls, testing::ElementsAre("Initialize", "DesignEvent test_event"));
}

}  // namespace
