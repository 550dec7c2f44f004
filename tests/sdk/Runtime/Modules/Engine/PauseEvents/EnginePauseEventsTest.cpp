/*
 * Checks that focus and pause reports become pause requests published as shared events. A report
 * enters through the engine world or directly through the module's handlers, and the recorder on
 * the shared aggregator collects what comes out. Each test then compares source, value and order
 * in one step.
 */
#include "Runtime/Modules/Engine/PauseEvents/EnginePauseEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Common/TestSupport/EventRecords.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "engine/core/World.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::EngineModules::EnginePauseEvents;
using C::EventSource;
using Request = std::pair<EventSource, bool>;

class EnginePauseEventsTest : public testing::Test {
 protected:
  std::vector<Request> Requests() const {
    std::vector<Request> requests;
    for (const auto& record : pauses.records) requests.emplace_back(record.eventSource, record.pauseValue);
    return requests;
  }

  // Members are built top to bottom and destroyed in reverse: the recorder and the module need the
  // aggregator first, and the module goes before the world whose reports it receives.
  engine::World world{{}};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<C::IEventDispatcher> dispatcher = std::make_shared<M::EventDispatcher>();
  sdk_modules_test::EventRecords<M::PauseSharedEvent> pauses{aggregator};
  // Held in an optional so that a test can end the module's life early while the world and the
  // recorder stay.
  std::optional<EnginePauseEvents> pauseEvents{std::in_place, aggregator, dispatcher};
};

TEST_F(EnginePauseEventsTest, FocusLossAndApplicationPauseRequestPausesUntilTheyEnd) {
  // Focus is inverted on its way through: losing it (false) requests a pause (true), while the
  // paused flag below keeps its value.
  world.SetFocus(false);
  world.SetFocus(true);
  world.SetPaused(true);
  world.SetPaused(false);
  EXPECT_EQ(Requests(), (std::vector<Request>{{EventSource::ApplicationFocus, true},
                                              {EventSource::ApplicationFocus, false},
                                              {EventSource::ApplicationPause, true},
                                              {EventSource::ApplicationPause, false}}));
}

TEST_F(EnginePauseEventsTest, EveryReportIsPassedOnAlsoARepeatedOne) {
  // Calling the handlers directly leaves the world out, so the result depends on the module alone.
  pauseEvents->OnFocusChanged(false);
  pauseEvents->OnFocusChanged(false);
  pauseEvents->OnPauseChanged(true);
  pauseEvents->OnPauseChanged(true);
  EXPECT_EQ(Requests(), (std::vector<Request>{{EventSource::ApplicationFocus, true},
                                              {EventSource::ApplicationFocus, true},
                                              {EventSource::ApplicationPause, true},
                                              {EventSource::ApplicationPause, true}}));
}

TEST_F(EnginePauseEventsTest, OnceDestroyedItIsNoLongerHooked) {
  pauseEvents.reset();
  world.SetFocus(false);
  world.SetPaused(true);
  EXPECT_TRUE(pauses.records.empty());
}

}  // namespace
