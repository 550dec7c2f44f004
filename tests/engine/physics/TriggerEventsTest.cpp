/*
 * Runs small scenes through the physics step by step and compares the trigger callbacks with
 * expected lines such as "Zone: TriggerEnter Ball", where the hearer comes first and the object it
 * met second. A scene is built from the fixture's objects, given a log through Listen or a
 * behaviour of the test's own, advanced with Steps and read with Take. Take also empties the log,
 * so an expectation after a later step names just what that step added. Where the order of the two
 * hearers does not matter, the lines are sorted before they are compared.
 */
#include <algorithm>
#include <stdexcept>

#include "PhysicsFixture.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::Vector3;
using TriggerEvents = PhysicsTest;

// Hands the same object back so the call can sit between Box and Listen. The collider must exist
// already, because the result of GetComponent is used without a check.
engine::GameObject& MakeTrigger(engine::GameObject& object) {
  object.GetComponent<engine::Collider>()->SetIsTrigger(true);
  return object;
}

long Count(const std::vector<std::string>& entries, const std::string& entry) {
  return std::count(entries.begin(), entries.end(), entry);
}

TEST_F(TriggerEvents, BallFallingThroughEntersStaysAndExitsOnBothSides) {
  Listen(MakeTrigger(Box("Zone", {0, 0, 0}, {2, 0.5f, 2})));
  Listen(Ball("Ball", {0, 3, 0}, 0.25f));
  std::vector<std::string> all;
  // Draining the log after each step keeps the lines in step order, so a position in `all` serves
  // as a point in time for the searches below.
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    for (auto& entry : Take()) all.push_back(entry);
  }
  // Each pattern is one hearer's view of the same pair; with "Enter" put in for %s the first
  // becomes "Zone: TriggerEnter Ball".
  for (const std::string side : {"Zone: Trigger%s Ball", "Ball: Trigger%s Zone"}) {
    auto named = [&](const char* event) {
      std::string text = side;
      text.replace(text.find("%s"), 2, event);
      return text;
    };
    // These two stop the test instead of just noting a failure: without both lines the iterators
    // below would not bound a range that can be counted.
    ASSERT_EQ(Count(all, named("Enter")), 1) << side;
    ASSERT_EQ(Count(all, named("Exit")), 1) << side;
    const auto enter = std::find(all.begin(), all.end(), named("Enter"));
    const auto exit = std::find(all.begin(), all.end(), named("Exit"));
    // Counts from the enter up to the exit. With 20 stays in the whole log and one of them after
    // the exit, this gives 19 and the comparison with the total fails.
    const auto stays = std::count(enter, exit, named("Stay"));
    EXPECT_GT(stays, 0) << side;
    EXPECT_EQ(stays, Count(all, named("Stay"))) << side << ": every stay lies between enter and exit";
  }
}

// The probe appears wholly inside the wall, so the surfaces never cross; the overlap alone has to
// start the pair. The first step brings an enter without a stay, the next a stay without a second
// enter.
TEST_F(TriggerEvents, TriggerCreatedInsideAColliderEntersAtTheFirstStep) {
  engine::GameObject& wall = Box("Wall", {0, 0, 0}, {4, 4, 4});
  // The probe has no body, so the wall's is what lets the pair report at all; two colliders
  // without bodies stay silent, as the TriggerPairs table shows.
  wall.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  Listen(wall);
  Steps(1);
  Listen(MakeTrigger(Box("Probe", {0, 0, 0}, {1, 1, 1})));
  Steps(1);
  auto first = Take();
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<std::string>{"Probe: TriggerEnter Wall", "Wall: TriggerEnter Probe"}));
  Steps(1);
  auto second = Take();
  std::sort(second.begin(), second.end());
  EXPECT_EQ(second, (std::vector<std::string>{"Probe: TriggerStay Wall", "Wall: TriggerStay Probe"}));
}

// What holds a collider: no rigidbody at all, a kinematic one or a simulated one.
enum class Carrier { Nothing, KinematicBody, DynamicBody };

struct SideOf {
  bool trigger;
  Carrier carrier;
};

struct TriggerPairCase {
  const char* name;
  SideOf a;
  SideOf b;
  // True when both sides must hear an enter on the first step, false when neither may hear
  // anything.
  bool reports;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<TriggerPairCase> {
 protected:
  // Gravity is off so that a dynamic body stays where it was put, and its overlap does not depend
  // on how far it falls in the step.
  void Make(const std::string& name, engine::Vector3 position, SideOf side) {
    engine::GameObject& object = Box(name, position, {2, 2, 2});
    object.GetComponent<engine::Collider>()->SetIsTrigger(side.trigger);
    if (side.carrier != Carrier::Nothing) {
      auto& body = object.AddComponent<engine::Rigidbody>();
      body.SetIsKinematic(side.carrier == Carrier::KinematicBody);
      body.SetUseGravity(false);
    }
    Listen(object);
  }
};

// The centres lie 0.5 apart and the boxes are larger than that, so each case overlaps from the
// start and differs from the others just in its triggers and bodies.
TEST_P(TriggerPairs, ATriggerReportsWhenEitherSideHasABody) {
  Make("A", {0, 0, 0}, GetParam().a);
  Make("B", {0.5f, 0, 0}, GetParam().b);
  Steps(1);
  auto heard = Take();
  std::sort(heard.begin(), heard.end());
  if (GetParam().reports) {
    // Both lines are required, so a report that reaches one side alone fails the case.
    EXPECT_EQ(heard, (std::vector<std::string>{"A: TriggerEnter B", "B: TriggerEnter A"}));
  } else {
    EXPECT_EQ(heard, std::vector<std::string>{});
  }
}

constexpr SideOf kTrigger{true, Carrier::Nothing};
constexpr SideOf kSolid{false, Carrier::Nothing};
constexpr SideOf kKinematicTrigger{true, Carrier::KinematicBody};
constexpr SideOf kKinematicSolid{false, Carrier::KinematicBody};
constexpr SideOf kDynamicTrigger{true, Carrier::DynamicBody};

// One body on either side is enough: kTrigger with kSolid has none and is silent, while kTrigger
// with kKinematicSolid reports, and so do two kinematic triggers. The case name becomes part of
// the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairs,
    ::testing::Values(TriggerPairCase{"TriggerAndSolidWithoutBodies", kTrigger, kSolid, false},
                      TriggerPairCase{"TwoTriggersWithoutBodies", kTrigger, kTrigger, false},
                      TriggerPairCase{"TriggerAndKinematicSolid", kTrigger, kKinematicSolid, true},
                      TriggerPairCase{"KinematicTriggerAndSolid", kKinematicTrigger, kSolid, true},
                      TriggerPairCase{"KinematicTriggerAndTrigger", kKinematicTrigger, kTrigger, true},
                      TriggerPairCase{"TwoKinematicTriggers", kKinematicTrigger, kKinematicTrigger, true},
                      TriggerPairCase{"DynamicTriggerAndTrigger", kDynamicTrigger, kTrigger, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two sides are told different things. The zone hears of Feet, the object that owns the
// collider, while the message for the collider's side arrives at Player, whose rigidbody moves it.
TEST_F(TriggerEvents, ReportsReachTheObjectOfTheBodyAColliderMovesWith) {
  Listen(MakeTrigger(Box("Zone", {0, 0, 0}, {4, 4, 4})));
  engine::GameObject& player = Object("Player", {0, 0, 0});
  player.AddComponent<engine::Rigidbody>().SetUseGravity(false);
  engine::GameObject& feet = Object("Feet", {0, -0.5f, 0});
  feet.transform().SetParent(&player.transform());
  feet.AddComponent<engine::SphereCollider>();
  // Feet gets no log, so a report that went to Feet alone would leave the Player line out.
  Listen(player);
  Steps(1);
  auto heard = Take();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"Player: TriggerEnter Zone", "Zone: TriggerEnter Feet"}));
  ASSERT_NE(feet.GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(&feet.GetComponent<engine::Collider>()->attachedRigidbody()->gameObject(), &player);
}

TEST_F(TriggerEvents, DestroyedColliderEndsItsPairsWithoutAReport) {
  Listen(MakeTrigger(Box("Zone", {0, 0, 0}, {4, 4, 4})));
  engine::GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  Steps(1);
  ASSERT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerEnter Ball"}));
  engine::Destroy(&ball);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerStay Ball"})) << "present until the frame's destroys";
  // Three steps give a late exit time to show up; the empty log says that the pair ended with
  // neither another stay nor an exit.
  Steps(3);
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(TriggerEvents, DisablingTheOtherColliderInsideAReportEndsThePairWithAnExit) {
  // Logs first and then disables the other collider while the enter is still being delivered. It
  // is a log itself, so the zone is not given to Listen as well, which would write its lines
  // twice.
  class SwitchOffVisitor : public ContactLog {
   public:
    void OnTriggerEnter(engine::Collider& other) override {
      ContactLog::OnTriggerEnter(other);
      other.SetEnabled(false);
    }
  };
  auto& zone = MakeTrigger(Box("Zone", {0, 0, 0}, {4, 4, 4}));
  zone.AddComponent<SwitchOffVisitor>().log = &log;
  engine::GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  Listen(ball);
  Steps(1);
  // Not sorted: the zone has to hear first, so that the ball's line proves that its enter still
  // arrives after its collider was switched off.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerEnter Ball", "Ball: TriggerEnter Zone"}));
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerExit Ball", "Ball: TriggerExit Zone"}));
  Steps(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerEvents, AColliderTakingAFreedPlaceInsideAReportDoesNotHearTheRestOfIt) {
  // The zone's handler switches the visitor off and builds a body whose collider takes the
  // visitor's place; the visitor's side of the report must still reach only the visitor.
  class Replace : public engine::Behaviour {
   public:
    // The order matters: the visitor has to be disabled before the new collider is made, or no
    // place would be free to take. At x = 50 the newcomer is far from the zone and cannot earn an
    // enter of its own.
    void OnTriggerEnter(engine::Collider& other) override {
      other.SetEnabled(false);
      engine::GameObject& body = engine::GameObject::Create("Newcomer");
      body.transform().SetPosition({50, 0, 0});
      body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
      engine::GameObject& part = engine::GameObject::Create("Part");
      part.transform().SetParent(&body.transform(), false);
      part.AddComponent<engine::SphereCollider>();
      // Writes to the same list as the visitor's log, so a misdirected report would show up as a
      // line of Newcomer.
      body.AddComponent<ContactLog>().log = log;
      engine::Physics::CheckSphere({50, 0, 0}, 1.0f);  // a query makes the physics take it in
    }
    std::vector<std::string>* log = nullptr;
  };
  auto& zone = MakeTrigger(Box("Zone", {0, 0, 0}, {4, 4, 4}));
  // Replace writes no line for the zone, which is why the visitor's enter is the whole expected
  // log.
  zone.AddComponent<Replace>().log = &log;
  engine::GameObject& visitor = Box("Visitor", {0, 0, 0}, {1, 1, 1});
  visitor.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  Listen(visitor);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Visitor: TriggerEnter Zone"}));
}

TEST_F(TriggerEvents, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
  class Throws : public engine::Behaviour {
   public:
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("boom"); }
  };
  auto& zone = MakeTrigger(Box("Zone", {0, 0, 0}, {4, 4, 4}));
  // Added before the log on the same object, so the exception comes from one component while
  // another one there still has to be called.
  zone.AddComponent<Throws>();
  Listen(zone);
  Ball("Ball", {0, 0, 0}, 0.5f).GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerEnter Ball"}));
  ASSERT_EQ(errors.size(), 1u);
  // The error line has to name the callback, the object and the exception's text.
  EXPECT_NE(errors[0].find("OnTriggerEnter on 'Zone': boom"), std::string::npos) << errors[0];
}

TEST_F(TriggerEvents, ATriggerOnAKinematicBodyMovedByItsTransformMeetsATriggerWithoutOne) {
  // A pull zone carried by the player sweeping over a pickup that is itself a trigger.
  Listen(MakeTrigger(Box("Pickup", {10, 0, 0}, {0.5f, 0.5f, 0.5f})));
  engine::GameObject& player = Object("Player", {0, 0, 0});
  player.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  engine::GameObject& pull = Object("Pull", {0, 0, 0});
  pull.transform().SetParent(&player.transform());
  pull.AddComponent<engine::SphereCollider>().SetRadius(2.0f);
  MakeTrigger(pull);
  // The log sits on the collider's own object, not on the one with the body as in the Feet test,
  // and has to hear as well.
  Listen(pull);
  Steps(1);
  EXPECT_TRUE(Take().empty());
  // At x = 0 the pickup was 10 away from a sphere of radius 2. At x = 9 it is 1 away, so this
  // single move of the parent's transform creates the overlap.
  player.transform().SetPosition({9, 0, 0});
  Steps(1);
  auto heard = Take();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"Pickup: TriggerEnter Pull", "Pull: TriggerEnter Pickup"}));
}

}  // namespace
}  // namespace physicstest
