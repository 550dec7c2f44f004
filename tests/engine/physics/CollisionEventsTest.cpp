/*
 * Boxes and balls are brought into contact, and the messages their listeners hear are compared as
 * lines of the form "listener: event other". Listen attaches a log to an object, Steps advances
 * the physics, and Take hands over what was heard since the last Take, so each comparison covers
 * only the latest steps. The cases follow a contact from enter through stay to exit, then ask
 * which pairs report at all and what a change to a trigger does.
 */
#include <algorithm>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Vector3;
using CollisionEvents = PhysicsTest;

TEST_F(CollisionEvents, LandingBallEntersWithPointsAndNormalsOutOfTheOtherSurface) {
  ContactLog& ground = Listen(Box("Ground", {0, 0, 0}, {10, 1, 10}));
  ContactLog& ball = Listen(Ball("Ball", {0, 2, 0}, 0.5f));
  // Stepping stops at the first message, so the log holds the two enters and no stay yet. They are
  // sorted because it does not matter which side hears first.
  for (int i = 0; i < 100 && log.empty(); ++i) Steps(1);
  auto heard = Take();
  std::sort(heard.begin(), heard.end());
  ASSERT_EQ(heard, (std::vector<std::string>{"Ball: CollisionEnter Ground", "Ground: CollisionEnter Ball"}));

  ASSERT_FALSE(ball.lastPoints.empty());
  EXPECT_NEAR(ball.lastPoints[0].normal().y, 1.0f, 1e-3f);  // out of the ground's top
  // The ground box is 1 high and centred on 0, so its top, where the two touch, is at 0.5.
  EXPECT_NEAR(ball.lastPoints[0].point().y, 0.5f, 0.02f);
  EXPECT_GT(ball.lastRelativeVelocity.y, 1.0f);  // the ground comes up at the falling ball
  ASSERT_FALSE(ground.lastPoints.empty());
  EXPECT_NEAR(ground.lastPoints[0].normal().y, -1.0f, 1e-3f);  // out of the ball's underside
  EXPECT_NEAR(ground.lastPoints[0].point().y, 0.5f, 0.02f);
}

TEST_F(CollisionEvents, RestingBallStaysUntilLiftedAway) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  // The centre at 1.0 is the ground's top at 0.5 plus the radius of 0.5, so the ball starts out
  // just touching.
  engine::GameObject& ball = Ball("Ball", {0, 1.0f, 0}, 0.5f);
  Listen(ball);
  Steps(50);
  auto rest = Take();
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.front(), "Ball: CollisionEnter Ground");
  // After the enter, every line must be a stay; an exit or a second enter would make the count
  // fall short.
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "Ball: CollisionStay Ground"), static_cast<long>(rest.size()) - 1)
      << "no exit while resting";
  ball.transform().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ball: CollisionExit Ground"}));
}

// secondKinematic counts only when secondHasBody is set; without a body the second box is static.
struct PairCase {
  const char* name;
  bool firstKinematic;
  bool secondHasBody;
  bool secondKinematic;
  bool reports;
};

class CollisionPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The boxes are 2 wide with centres 1 apart, so they overlap from the start and one step is
// enough. Gravity is off to keep them there.
TEST_P(CollisionPairs, ReportOnlyWhenOneSideIsDynamic) {
  const PairCase& c = GetParam();
  engine::GameObject& first = Box("First", {0, 0, 0}, {2, 2, 2});
  auto& firstBody = first.AddComponent<engine::Rigidbody>();
  firstBody.SetUseGravity(false);
  firstBody.SetIsKinematic(c.firstKinematic);
  engine::GameObject& second = Box("Second", {1, 0, 0}, {2, 2, 2});
  if (c.secondHasBody) {
    auto& body = second.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetIsKinematic(c.secondKinematic);
  }
  Listen(first);
  Steps(1);
  EXPECT_EQ(!Take().empty(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CollisionPairs,
                         ::testing::Values(PairCase{"DynamicStatic", false, false, false, true},
                                           PairCase{"DynamicKinematic", false, true, true, true},
                                           PairCase{"DynamicDynamic", false, true, false, true},
                                           PairCase{"KinematicStatic", true, false, false, false},
                                           PairCase{"KinematicKinematic", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ball sits inside the wall throughout, so only the trigger flag can cause the second pair of
// messages. Exactly one exit and one trigger enter are expected, with no stay from the old
// collision; sorting leaves their order open.
TEST_F(CollisionEvents, ColliderChangedIntoATriggerEndsItsCollisionAndStartsATriggerContact) {
  engine::GameObject& wall = Box("Wall", {0, 0, 0}, {2, 2, 2});
  engine::GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  Listen(wall);
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Wall: CollisionEnter Ball"}));
  ball.GetComponent<engine::Collider>()->SetIsTrigger(true);
  Steps(1);
  auto heard = Take();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"Wall: CollisionExit Ball", "Wall: TriggerEnter Ball"}));
}

}  // namespace
}  // namespace physicstest
