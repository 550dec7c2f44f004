/*
 * Tests the animator's state machine, parameters and history, both with a controller loaded from
 * the test data and with none. The fixture builds a fresh world for each test and collects the
 * warnings logged meanwhile. Tests set parameters, step the animator by hand or through the world,
 * then read its state, normalized time or recorded history. With a controller, undeclared names
 * are refused; without one, any name is taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorRecord;
using Kind = engine::AnimatorRecord::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Update(float) sits beside the per-frame steps: the animator must be stepped late, and only late.
static_assert(engine::Behaviour::CallbackMaskOf<Animator>() == engine::kCallsLateUpdate);

// Owns the world and the warnings that the tests read, and puts the earlier debug listener back
// afterwards.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAnimationTypes();
    // Installed before the world is built, so warnings logged during its construction are
    // collected too.
    previous_ = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
      if (type == engine::LogType::Warning) warnings.emplace_back(line);
    });
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
  }
  void TearDown() override {
    // The world goes first, while the listener can still write to warnings. The listener captures
    // this fixture, so it must be replaced before the fixture is destroyed.
    world.reset();
    engine::Debug::SetListener(std::move(previous_));
  }

  // The monster's machine, as the project data describes it.
  Animator& MonsterAnimator() {
    auto& animator = engine::GameObject::Create("Monster").AddComponent<Animator>();
    animator.SetController(engine::Resources::Load<AnimatorController>("Animators/Monster"));
    // Drops whatever the setup recorded, so that a test's history holds just what the test itself
    // caused.
    animator.TakeHistory();
    return animator;
  }

  // Keeps the names of the states entered, in order, so that parameter records in the same history
  // do not disturb the comparison.
  static std::vector<std::string> Entered(const std::vector<AnimatorRecord>& history) {
    std::vector<std::string> states;
    for (const auto& r : history) {
      if (r.kind == Kind::Enter) states.push_back(r.name);
    }
    return states;
  }

  std::unique_ptr<engine::World> world;
  std::vector<std::string> warnings;

 private:
  engine::Debug::Listener previous_;
};

TEST_F(AnimatorTest, ControllerFromDataStartsInItsEntryStateWithItsDefaults) {
  Animator& animator = MonsterAnimator();
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.5f);
  EXPECT_FALSE(animator.GetBool("Die"));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsUsedUp) {
  Animator& animator = MonsterAnimator();
  animator.SetTrigger("Attack");
  EXPECT_TRUE(animator.GetTrigger("Attack"));
  // An update of zero seconds still evaluates transitions, so the state can change without time
  // moving on.
  animator.Update(0.0f);
  EXPECT_EQ(animator.currentState(), "Attack");
  EXPECT_FALSE(animator.GetTrigger("Attack"));
  // Played through, it goes back to walking; no trigger is left to send it round again.
  animator.Update(0.5f);
  // After these two steps, one second in all, Attack has ended. A trigger left set would show as a
  // second Attack in the history.
  animator.Update(0.5f);
  EXPECT_THAT(Entered(animator.history()), ElementsAre("Attack", "Walk"));
}

TEST_F(AnimatorTest, TriggerSetWhereNoTransitionUsesItStaysSetUntilReset) {
  Animator& animator = MonsterAnimator();
  animator.SetBool("Die", true);
  animator.Update(0.0f);
  animator.SetTrigger("Attack");
  // Dead has no transition that uses Attack, so this update leaves the trigger set instead of
  // dropping it.
  animator.Update(0.1f);
  EXPECT_EQ(animator.currentState(), "Dead");
  EXPECT_TRUE(animator.GetTrigger("Attack"));
  animator.ResetTrigger("Attack");
  EXPECT_FALSE(animator.GetTrigger("Attack"));
}

TEST_F(AnimatorTest, HeldBoolEntersItsStateOnceNotEveryFrame) {
  Animator& animator = MonsterAnimator();
  animator.SetBool("Die", true);
  // The first update enters Dead at time zero and the other four advance it by 2.0 seconds.
  // Re-entering on the held bool would add more Dead records and set the time back.
  for (int i = 0; i < 5; ++i) animator.Update(0.5f);
  EXPECT_THAT(Entered(animator.history()), ElementsAre("Dead"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);  // four half-seconds into a two-second state
}

TEST_F(AnimatorTest, RebindRestoresDefaultsClearsTriggersAndReturnsToEntryState) {
  Animator& animator = MonsterAnimator();
  animator.SetBool("Die", true);
  animator.SetFloat("Speed", 0.0f);
  animator.Update(0.3f);
  animator.SetTrigger("Attack");
  // By now a bool, a float, a pending trigger and the current state all differ from their starting
  // values, so each part of the reset is tested.
  animator.Rebind();
  // Gives a leftover Die or Attack the chance to take its transition, which would move the state
  // away from Walk.
  animator.Update(0.0f);
  EXPECT_EQ(animator.currentState(), "Walk");
  EXPECT_FALSE(animator.GetBool("Die"));
  EXPECT_FALSE(animator.GetTrigger("Attack"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayRestartsAStateFromTheGivenTime) {
  // With no controller set, Play accepts a state name that nothing declares.
  Animator& animator = engine::GameObject::Create("Blood").AddComponent<Animator>();
  animator.Play("Blood", -1, 0.0f);
  animator.Update(0.4f);
  // Layers -1 and 0 are both accepted here. Playing the state that is already current sets its
  // time back to 0 and records a second entry.
  animator.Play("Blood", 0, 0.0f);
  EXPECT_EQ(animator.currentState(), "Blood");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
  EXPECT_THAT(Entered(animator.history()), ElementsAre("Blood", "Blood"));
}

// One call the controller must refuse. The label becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores; warning is a fragment of the logged line, not
// the whole of it.
struct RefusedCall {
  const char* label;
  void (*call)(Animator&);
  const char* warning;
};

class AnimatorRefusalTest : public AnimatorTest, public ::testing::WithParamInterface<RefusedCall> {};

TEST_P(AnimatorRefusalTest, ControllerRefusesNamesItDoesNotDeclareWithOneWarning) {
  Animator& animator = MonsterAnimator();
  GetParam().call(animator);
  // The same mistake is made twice, yet a single warning is expected, so that a call repeated
  // every frame does not flood the log.
  GetParam().call(animator);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr(GetParam().warning)));
  // A refused call leaves no record, even though the attempt was made.
  EXPECT_THAT(animator.history(), ElementsAre());
  EXPECT_EQ(animator.currentState(), "Walk");
}

// Names are case-sensitive, so "attack" does not match the declared "Attack". "Die" exists but is
// a bool, which makes SetFloat the wrong setter. "Dead" is a real state, so the layer alone is at
// fault in the last case.
INSTANTIATE_TEST_SUITE_P(
    Calls, AnimatorRefusalTest,
    ::testing::Values(
        RefusedCall{"UnknownTrigger", [](Animator& a) { a.SetTrigger("attack"); }, "parameter 'attack' does not exist"},
        RefusedCall{"WrongType", [](Animator& a) { a.SetFloat("Die", 1.0f); }, "parameter 'Die' is not a Float"},
        RefusedCall{"UnknownState", [](Animator& a) { a.Play("Blood"); }, "state 'Blood' does not exist"},
        RefusedCall{"UnknownLayer", [](Animator& a) { a.Play("Dead", 1); }, "layer 1 does not exist"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, WithoutControllerAnyNameIsTakenAndOnlyChangesAreRecorded) {
  Animator& animator = engine::GameObject::Create("Player").AddComponent<Animator>();
  // Three equal calls give one record, since just the first changes the value. Triggers differ:
  // both SetTrigger calls below are recorded, although the second finds the trigger already set.
  for (int step = 0; step < 3; ++step) animator.SetBool("Run", true);
  animator.SetBool("Run", false);
  animator.SetTrigger("Die");
  animator.SetTrigger("Die");
  animator.SetInteger("Weapon", 2);
  EXPECT_THAT(animator.history(), ElementsAre(AnimatorRecord{Kind::SetBool, "Run", 1.0f},
                                              AnimatorRecord{Kind::SetBool, "Run", 0.0f},
                                              AnimatorRecord{Kind::SetTrigger, "Die", 1.0f},
                                              AnimatorRecord{Kind::SetTrigger, "Die", 1.0f},
                                              AnimatorRecord{Kind::SetInteger, "Weapon", 2.0f}));
  EXPECT_EQ(animator.GetInteger("Weapon"), 2);
  EXPECT_TRUE(warnings.empty());
}

// A run of hours sets its parameters millions of times; the history keeps only the latest.
TEST_F(AnimatorTest, HistoryKeepsTheLatestRecordsWithinItsLimit) {
  Animator& animator = engine::GameObject::Create("Player").AddComponent<Animator>();
  // Steps count from 0, so the last value written is ten times the limit minus one, and that must
  // be the newest record.
  for (int step = 0; step < 10 * static_cast<int>(Animator::kHistoryLimit); ++step) animator.SetInteger("Step", step);
  EXPECT_LE(animator.history().size(), Animator::kHistoryLimit);
  EXPECT_EQ(animator.history().back(), (AnimatorRecord{Kind::SetInteger, "Step", 10.0f * Animator::kHistoryLimit - 1}));
}

TEST_F(AnimatorTest, AdvancesEachFrameOnScaledTimeOnlyWhileEnabled) {
  Animator& animator = MonsterAnimator();
  world->Step(0.25);
  const float afterOneFrame = animator.normalizedTime();
  EXPECT_GT(afterOneFrame, 0.0f);

  // Frames still run at time scale 0, but they bring no scaled time, so the state must stand
  // still.
  engine::Time::SetTimeScale(0.0f);
  world->Step(0.25);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), afterOneFrame);

  // The scale goes back to 1 first, so that the disabled animator is the one reason left for time
  // not to advance.
  engine::Time::SetTimeScale(1.0f);
  animator.SetEnabled(false);
  world->Step(0.25);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), afterOneFrame);
  // An explicit evaluation still runs on a disabled animator.
  animator.Update(0.25f);
  // A quarter second adds 0.25 of normalized time, which means the Walk state lasts one second.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), afterOneFrame + 0.25f);
}

}  // namespace
