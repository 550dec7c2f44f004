/*
 * Runs an EventDispatcher inside an engine world that the tests step frame by frame, and checks
 * which handlers, routines and delayed actions have run after a given number of frames. Handlers
 * and routines append words to a journal, so both the order of the calls and the frame in which
 * they come can be compared. The world has to exist before the dispatcher, which puts a proxy
 * object into it and gets the engine callbacks and routine steps through that object. The last
 * test builds its own world, so that it can look at the journal after that world has ended.
 */
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using brenwick5::VorlenGames::CoreInterfaces::RoutineHandle;
using brenwick5::VorlenGames::CoreModules::EventDispatcher;
using brenwick5::VorlenGames::Support::Delegate;
using Journal = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

// Outlives the world, whose end raises Destroyed on it.
struct Callbacks {
  Journal journal;
  void OnStarted() { journal.push_back("started"); }
  void OnGuiPass() { journal.push_back("gui"); }
  void OnLateFrame() { journal.push_back("late"); }
  void OnFocusChanged(bool focus) { journal.push_back(focus ? "focus" : "no focus"); }
  void OnPauseChanged(bool pause) { journal.push_back(pause ? "paused" : "resumed"); }
  void OnDestroyed() { journal.push_back("destroyed"); }
};

// Writes name1 up to the count, one entry per resume, and skips the wait after the last entry: a
// count of 3 waits twice, a count of 1 not at all. The name is taken by value so that the
// coroutine keeps its own copy across the waits. The journal is a bare pointer and must outlive
// the routine.
engine::Routine Steps(Journal* journal, std::string name, int count) {
  for (int step = 1; step <= count; ++step) {
    journal->push_back(name + std::to_string(step));
    if (step < count) co_await engine::NextFrame{};
  }
}

// Looks through the current world by object name, so it needs a live world and counts the proxies
// of every dispatcher in it.
int ProxyObjects() {
  int count = 0;
  engine::World::Current().ForEachObject([&](engine::GameObject& object) {
    if (object.name() == "EngineCallbackProxy") ++count;
  });
  return count;
}

class EventDispatcherTest : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  Callbacks callbacks;
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  // Declared after the world because it creates its proxy there on construction. Members are
  // destroyed in reverse, so the dispatcher goes first, then the world, then the callbacks.
  EventDispatcher dispatcher;
};

TEST_F(EventDispatcherTest, MakesOneProxyObjectPerDispatcherKeptAcrossSceneLoads) {
  EXPECT_EQ(ProxyObjects(), 1);
  engine::GameObject* host = engine::GameObject::Find("EngineCallbackProxy");
  ASSERT_NE(host, nullptr);
  // The persistent scene is what carries the proxy through the scene load below.
  EXPECT_EQ(host->scene(), &world.persistentScene());

  EventDispatcher second;
  EXPECT_EQ(ProxyObjects(), 2);
  engine::SceneManager::LoadScene("Menu");
  Step();
  EXPECT_EQ(ProxyObjects(), 2);
}

TEST_F(EventDispatcherTest, RaisesEachEngineCallbackToItsHandlers) {
  dispatcher.AddStarted(Delegate<>::Bind<&Callbacks::OnStarted>(callbacks));
  dispatcher.AddGuiPass(Delegate<>::Bind<&Callbacks::OnGuiPass>(callbacks));
  dispatcher.AddLateFrame(Delegate<>::Bind<&Callbacks::OnLateFrame>(callbacks));
  dispatcher.AddFocusChanged(Delegate<bool>::Bind<&Callbacks::OnFocusChanged>(callbacks));
  dispatcher.AddPauseChanged(Delegate<bool>::Bind<&Callbacks::OnPauseChanged>(callbacks));
  // Started comes in the first of the two frames alone. In each frame the late callback comes
  // before the GUI pass.
  Step(2);
  // No frame is stepped after these four calls, so focus and pause handlers must run inside the
  // setters, in the order of the calls.
  world.SetFocus(false);
  world.SetPaused(true);
  world.SetPaused(false);
  world.SetFocus(true);
  EXPECT_EQ(callbacks.journal, (Journal{"started", "late", "gui", "late", "gui", "no focus", "paused", "resumed",
                                        "focus"}));
}

TEST_F(EventDispatcherTest, StartedIsRaisedOnceAndNeverForAHandlerAddedLater) {
  dispatcher.AddStarted(Delegate<>::Bind<&Callbacks::OnStarted>(callbacks));
  Step();
  Callbacks late;
  // The first frame has already raised Started, and a late subscriber gets no replay of it.
  dispatcher.AddStarted(Delegate<>::Bind<&Callbacks::OnStarted>(late));
  Step(2);
  EXPECT_EQ(callbacks.journal, (Journal{"started"}));
  EXPECT_TRUE(late.journal.empty());
}

TEST_F(EventDispatcherTest, RemovingAHandlerAddedTwiceLeavesOneSubscription) {
  const auto handler = Delegate<>::Bind<&Callbacks::OnLateFrame>(callbacks);
  dispatcher.AddLateFrame(handler);
  dispatcher.AddLateFrame(handler);
  Step();
  EXPECT_EQ(callbacks.journal, (Journal{"late", "late"}));
  callbacks.journal.clear();
  // Two adds gave two calls per frame; one remove takes away one of them, so the next frame writes
  // a single entry.
  dispatcher.RemoveLateFrame(handler);
  Step();
  EXPECT_EQ(callbacks.journal, (Journal{"late"}));
}

TEST_F(EventDispatcherTest, CallbacksWithoutHandlersRunWithoutError) {
  std::vector<std::string> errors;
  const auto previous = engine::Debug::SetListener([&](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Error) errors.emplace_back(line);
  });
  Step(2);
  world.SetFocus(false);
  world.SetPaused(true);
  // The listener refers to the local errors vector, so the previous one is put back before the
  // test returns.
  engine::Debug::SetListener(previous);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EventDispatcherTest, StartingARoutineRunsItsFirstStepAtOnceAndTheRestFrameByFrame) {
  Journal journal;
  const RoutineHandle handle = dispatcher.StartRoutine(Steps(&journal, "a", 3));
  EXPECT_TRUE(handle);
  EXPECT_EQ(journal, (Journal{"a1"}));
  // a1 was written inside StartRoutine. The first two frames write a2 and a3, and the third shows
  // that nothing follows.
  Step(3);
  EXPECT_EQ(journal, (Journal{"a1", "a2", "a3"}));
}

TEST_F(EventDispatcherTest, StoppingEndsTheRoutineAndAStaleOrEmptyHandleStopsNothing) {
  Journal journal;
  // With a count of 1 this routine is over before StartRoutine returns, which makes its handle
  // stale from the start. Stopping it must not hit the routine started next, hence the check that
  // the two handles differ.
  const RoutineHandle finished = dispatcher.StartRoutine(Steps(&journal, "done", 1));
  const RoutineHandle running = dispatcher.StartRoutine(Steps(&journal, "run", 3));
  EXPECT_NE(finished, running);
  dispatcher.StopRoutine(finished);
  dispatcher.StopRoutine(RoutineHandle());
  Step();
  EXPECT_EQ(journal, (Journal{"done1", "run1", "run2"}));

  dispatcher.StopRoutine(running);
  // The second stop meets a handle that the first one made stale. run3 would have come in the next
  // frame.
  dispatcher.StopRoutine(running);
  Step(2);
  EXPECT_EQ(journal, (Journal{"done1", "run1", "run2"}));
}

TEST_F(EventDispatcherTest, ARoutineGoesOnThroughASceneLoad) {
  Journal journal;
  dispatcher.StartRoutine(Steps(&journal, "r", 4));
  engine::SceneManager::LoadScene("Menu");
  Step(3);
  EXPECT_EQ(journal, (Journal{"r1", "r2", "r3", "r4"}));
}

TEST_F(EventDispatcherTest, AZeroDelayRunsTheActionOnTheNextFrameNotInsideTheCall) {
  int runs = 0;
  dispatcher.StartWithDelay([&] { ++runs; }, 0.0f);
  // Even a delay of zero waits for a frame, so a caller can rely on the action not running before
  // StartWithDelay returns. The two extra frames further down show that it runs once and does not
  // repeat.
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 1);
  Step(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(EventDispatcherTest, TheDelayCountsRealTimeSoItRunsOutWhileTimeIsFrozen) {
  engine::Time::SetTimeScale(0.0f);
  int runs = 0;
  dispatcher.StartWithDelay([&] { ++runs; }, 0.5f);
  // With the time scale at zero a scaled clock would stand still. In real time 0.3 is short of the
  // 0.5 delay, and the second step brings it to 0.6.
  world.Step(0.3);
  EXPECT_EQ(runs, 0);
  world.Step(0.3);
  EXPECT_EQ(runs, 1);
}

TEST_F(EventDispatcherTest, AMissingActionFailsOnlyWhenTheDelayRunsOut) {
  std::vector<std::string> errors;
  const auto previous = engine::Debug::SetListener([&](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Error) errors.emplace_back(line);
  });
  // The null action is accepted here and gives a valid handle. The failure comes as one console
  // error in the next frame, away from the code that passed the null.
  const RoutineHandle handle = dispatcher.StartWithDelay(nullptr, 0.0f);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(errors.empty());
  Step();
  engine::Debug::SetListener(previous);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EventDispatcherTest, DestroyingTheProxyObjectRaisesDestroyedAndEndsItsRoutines) {
  dispatcher.AddDestroyed(Delegate<>::Bind<&Callbacks::OnDestroyed>(callbacks));
  Journal journal;
  dispatcher.StartRoutine(Steps(&journal, "r", 3));
  // The destroy is carried out at the end of the frame, after that frame's routine steps.
  engine::Destroy(engine::GameObject::Find("EngineCallbackProxy"));
  Step();
  EXPECT_EQ(callbacks.journal, (Journal{"destroyed"}));
  // r3 would be written in this frame if the routine had outlived its host.
  Step();
  EXPECT_EQ(journal, (Journal{"r1", "r2"}));

  // With the host gone nothing runs, and handlers can still be added and removed.
  EXPECT_FALSE(dispatcher.StartRoutine(Steps(&journal, "late", 1)));
  EXPECT_EQ(journal, (Journal{"r1", "r2"}));
  dispatcher.StopRoutine(RoutineHandle(1));
  dispatcher.RemoveDestroyed(Delegate<>::Bind<&Callbacks::OnDestroyed>(callbacks));
  dispatcher.AddGuiPass(Delegate<>::Bind<&Callbacks::OnGuiPass>(callbacks));
}

TEST(EventDispatcherLifetimeTest, TheEndOfTheApplicationRaisesDestroyed) {
  Callbacks callbacks;
  {
    engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
    // Destroyed before the world, being declared after it. The handler is still called once by the
    // end of the block.
    EventDispatcher dispatcher;
    dispatcher.AddDestroyed(Delegate<>::Bind<&Callbacks::OnDestroyed>(callbacks));
    world.Step(kFrame);
    EXPECT_TRUE(callbacks.journal.empty());
  }
  EXPECT_EQ(callbacks.journal, (Journal{"destroyed"}));
}

}  // namespace
