/*
 * Starts coroutines and named delayed calls on behaviours and checks when they go on and what ends
 * them. StartCoroutine runs a routine up to its first co_await, and each Frame resumes those whose
 * wait is over. Most tests have routines append to a vector held outside, so its contents show how
 * far they got. Routines and repeated calls end with their owner, and the last test confirms this
 * by counting live coroutine frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/SceneManager.h"

using ::testing::ElementsAre;
using namespace coretest;

namespace {

class Host : public engine::Behaviour {};

// The coroutine keeps references to its arguments, not copies of the vector, so the vector passed
// as out must live until the routine has ended.
engine::Routine Steps(std::vector<std::string>& out, engine::RoutineWait::Kind kind, float seconds) {
  out.push_back("first");
  switch (kind) {
    case engine::RoutineWait::Kind::ScaledSeconds:
      co_await engine::WaitForSeconds{seconds};
      break;
    case engine::RoutineWait::Kind::RealSeconds:
      co_await engine::WaitForSecondsRealtime{seconds};
      break;
    default:
      co_await engine::NextFrame{};
  }
  out.push_back("second");
}

}  // namespace

class RoutineTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // A raw pointer into the world: it is valid only until the Host object is destroyed, as two of
    // the tests do.
    host = &engine::GameObject::Create("Host").AddComponent<Host>();
  }
  Host* host = nullptr;
  std::vector<std::string> out;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallAndEveryWaitLastsAtLeastOneFrame) {
  struct Case {
    engine::RoutineWait::Kind kind;
    float seconds;
  };
  // Zero seconds are already over when the wait begins, yet "second" may appear only after a
  // frame.
  for (Case c : {Case{engine::RoutineWait::Kind::NextFrame, 0}, Case{engine::RoutineWait::Kind::ScaledSeconds, 0},
                 Case{engine::RoutineWait::Kind::RealSeconds, 0}}) {
    out.clear();
    host->StartCoroutine(Steps(out, c.kind, c.seconds));
    EXPECT_THAT(out, ElementsAre("first"));
    Frame();
    EXPECT_THAT(out, ElementsAre("first", "second")) << static_cast<int>(c.kind);
  }
}

TEST_F(RoutineTest, ScaledWaitsStallAtTimeScaleZeroAndRealTimeWaitsDoNot) {
  std::vector<std::string> scaled, real;
  host->StartCoroutine(Steps(scaled, engine::RoutineWait::Kind::ScaledSeconds, 0.1f));
  host->StartCoroutine(Steps(real, engine::RoutineWait::Kind::RealSeconds, 0.1f));
  engine::Time::SetTimeScale(0.0f);
  // Twelve frames of a sixtieth make 0.2 s, twice the 0.1 s wait, but at time scale zero none of
  // it counts for the scaled routine.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_THAT(scaled, ElementsAre("first"));
  EXPECT_THAT(real, ElementsAre("first", "second"));
  engine::Time::SetTimeScale(1.0f);
  // Six frames make 0.1 s; the seventh covers rounding.
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_THAT(scaled, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, StaleHandleStopsNothingNewer) {
  auto first = host->StartCoroutine(Steps(out, engine::RoutineWait::Kind::NextFrame, 0));
  Frame();  // the first routine ended
  std::vector<std::string> second;
  auto handle = host->StartCoroutine(Steps(second, engine::RoutineWait::Kind::NextFrame, 0));
  EXPECT_NE(first, handle);
  // The handle belongs to a routine that has ended. Stopping it, even twice, must leave the newer
  // routine alone.
  host->StopCoroutine(first);
  host->StopCoroutine(first);
  Frame();
  EXPECT_THAT(second, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesItsCurrentStep) {
  engine::RoutineHandle self;
  // The handle is passed by reference because StartCoroutine returns it only after the routine's
  // first step has run. The opening wait puts the read of me after that assignment. State goes in
  // as parameters, which live in the coroutine frame, whereas captures would live in the lambda
  // object.
  auto body = [](engine::Behaviour& owner, engine::RoutineHandle& me, std::vector<std::string>& log) -> engine::Routine {
    co_await engine::NextFrame{};
    // Stopping does not cut the step short: the code runs on to the next co_await and is not
    // resumed from there.
    owner.StopCoroutine(me);
    log.push_back("after stop");
    co_await engine::NextFrame{};
    log.push_back("never");
  };
  self = host->StartCoroutine(body(*host, self, out));
  Frame();
  Frame();
  EXPECT_THAT(out, ElementsAre("after stop"));
  EXPECT_FALSE(engine::World::Current().routines().IsRunning(self));
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesButDisablingDoesNot) {
  auto ticker = [](std::vector<std::string>& log) -> engine::Routine {
    for (;;) {
      co_await engine::NextFrame{};
      log.push_back("tick");
    }
  };
  host->StartCoroutine(ticker(out));
  host->SetEnabled(false);
  Frame();
  EXPECT_EQ(out.size(), 1u);
  // Deactivating the object ends the routine for good. Activating it again does not bring the
  // routine back, so a new one is started below.
  host->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(out.size(), 1u);
  host->gameObject().SetActive(true);
  host->StartCoroutine(ticker(out));
  engine::GameObject::Create("Killer").AddComponent<Recorder>().onNextUpdate = [this](Recorder&) {
    engine::Destroy(&host->gameObject());
  };
  Frame();  // the killer starts
  Frame();
  Frame();
  // The first routine left one tick. The second adds one in the frame whose Update asks for the
  // destroy, as that is carried out at the frame's end: 1 + 1 = 2.
  EXPECT_EQ(out.size(), 2u) << "one tick in the frame of the destroy, none after";
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  auto inner = [](std::vector<std::string>& log) -> engine::Routine {
    log.push_back("inner 1");
    co_await engine::NextFrame{};
    log.push_back("inner 2");
  };
  // The outer lambda captures inner by reference, so both must stay in scope until the routine has
  // finished.
  auto outer = [&inner](std::vector<std::string>& log) -> engine::Routine {
    log.push_back("outer 1");
    co_await inner(log);
    log.push_back("outer 2");
  };
  host->StartCoroutine(outer(out));
  EXPECT_THAT(out, ElementsAre("outer 1", "inner 1"));
  Frame();
  // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
  // between them.
  EXPECT_THAT(out, ElementsAre("outer 1", "inner 1", "inner 2", "outer 2"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  auto thrower = []() -> engine::Routine {
    co_await engine::NextFrame{};
    throw std::runtime_error("bad step");
  };
  host->StartCoroutine(thrower());
  host->StartCoroutine(Steps(out, engine::RoutineWait::Kind::NextFrame, 0));
  Frame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("bad step"));
  EXPECT_THAT(out, ElementsAre("first", "second"));
}

class InvokeTest : public WorldFixture {};

TEST_F(InvokeTest, DelayedAndRepeatedCallsRunOnScaledTimeAndEndWithTheirComponent) {
  auto& r = engine::GameObject::Create("R").AddComponent<Recorder>();
  Frame();
  TakeJournal();
  r.Invoke("Ping", 0.05f);
  r.InvokeRepeating("Ping", 0.1f, 0.1f);
  // TakeJournal empties the journal, so each call counts only the pings since the previous one.
  auto pings = [&] {
    auto j = TakeJournal();
    return std::count(j.begin(), j.end(), "R.Ping");
  };
  for (int i = 0; i < 3; ++i) Frame();  // t = 0.05
  EXPECT_EQ(pings(), 1);
  for (int i = 0; i < 15; ++i) Frame();  // t = 0.3: repeats at 0.1, 0.2, 0.3
  EXPECT_EQ(pings(), 3);
  EXPECT_TRUE(r.IsInvoking("Ping"));
  r.CancelInvoke("Ping");
  // Twelve frames make 0.2 s, time for two more repeats had they not been cancelled.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(pings(), 0);

  r.InvokeRepeating("Ping", 0.0f, 0.1f);
  // The component destroys itself during Update while a repeat with zero delay is pending.
  r.onNextUpdate = [](Recorder& self) { engine::Destroy(&self); };
  Frame();
  EXPECT_EQ(pings(), 1) << "due in the frame of the destroy, which is carried out at its end";
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(pings(), 0);
  // An unknown operation name is refused when the call is scheduled, not a second later when it
  // would be due.
  EXPECT_THROW(engine::GameObject::Create("Q").AddComponent<Recorder>().Invoke("Nope", 1.0f), std::invalid_argument);
}

TEST_F(RoutineTest, SceneTeardownEndsTheRoutinesOfEveryDestroyedBehaviourAndOnlyThose) {
  // Counts coroutine frames alive: a frame ended by its owner's destroy is freed with it.
  struct Alive {
    int& count;
    explicit Alive(int& c) : count(c) { ++count; }
    ~Alive() { --count; }
  };
  int alive = 0;
  int ticks = 0;
  auto ticker = [](int& aliveCount, int& tickCount) -> engine::Routine {
    // The guard is a local of the coroutine, so it is destroyed when the coroutine frame is freed,
    // even though the loop never ends.
    Alive guard(aliveCount);
    for (;;) {
      co_await engine::NextFrame{};
      ++tickCount;
    }
  };
  for (int i = 0; i < 50; ++i) {
    auto& b = engine::GameObject::Create("Doomed").AddComponent<Host>();
    b.StartCoroutine(ticker(alive, ticks));
    b.StartCoroutine(ticker(alive, ticks));
  }
  auto& keeper = engine::GameObject::Create("Keeper").AddComponent<Host>();
  engine::DontDestroyOnLoad(&keeper.gameObject());
  int keeperTicks = 0;
  keeper.StartCoroutine(ticker(alive, keeperTicks));
  host->StartCoroutine(ticker(alive, ticks));  // the fixture's host lives in the loaded scene
  Frame();
  // Fifty objects with two routines each, plus one for the keeper and one for the host: 100 + 1 +
  // 1 = 102. Each guard is built inside its StartCoroutine call.
  EXPECT_EQ(alive, 102);

  engine::SceneManager::LoadScene("Second");
  Frame();
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(engine::World::Current().routines().count(), 1u);
  const int ticksAfterLoad = ticks;
  Frame();
  EXPECT_EQ(ticks, ticksAfterLoad);
  // The keeper ticks once in each of the three frames, the one that switches scenes included.
  EXPECT_EQ(keeperTicks, 3);
  world.reset();  // while the counters the last frame points at still exist
  EXPECT_EQ(alive, 0);
}
