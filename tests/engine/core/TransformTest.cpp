/*
 * Checks rotation, vector, damping and random helpers on their own, then transforms and activation
 * inside a world. The math tests need no world, while the transform tests take one from the
 * fixture because they create game objects. Expected values are mostly axis directions and whole
 * numbers, so a wrong order of rotation or a wrong sign shows up as a different axis.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/math/Random.h"

using namespace coretest;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares each component by itself, so a failure names the axis that is off. The tolerance
// absorbs float rounding from the rotations.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(MathTest, EulerAppliesZThenXThenY) {
  const Quaternion q = Quaternion::Euler(90, 90, 0);
  // x by 90 turns forward to down; y by 90 then turns down... stays down, and right to back.
  ExpectNear(q * Vector3::forward(), Vector3::down());
  ExpectNear(q * Vector3::right(), Vector3::back());
  const Quaternion z = Quaternion::Euler(0, 0, 90);
  ExpectNear(z * Vector3::right(), Vector3::up());
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  // Reading the angles back adds more rounding than rotating a vector does, hence the wider
  // tolerance.
  ExpectNear(Quaternion::Euler(30, 60, 10).eulerAngles(), {30, 60, 10}, 1e-3f);
}

TEST(MathTest, LookAndFromToRotations) {
  const Vector3 dir = Vector3(1, 0, 1).normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::up(), Vector3::up());
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
  // Opposite vectors have a zero cross product and so give no rotation axis; the function must
  // still pick one that turns up into down.
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
  // A zero direction has no heading, so the result is the identity rather than a quaternion of
  // NaNs.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  const Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.eulerAngles().y, 45.0f, 1e-3f);
}

TEST(MathTest, SmallVectorsNormaliseToZeroAndSmoothDampArrives) {
  // The cutoff lies between these two lengths: 1e-6 collapses to zero, while 2e-5 still becomes a
  // unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3(2e-5f, 0, 0).normalized(), Vector3::right());
  float velocity = 0;
  float value = 0;
  // 600 steps of 1/60 make ten seconds against a smooth time of 0.3. The velocity is carried from
  // one step to the next through the reference.
  for (int i = 0; i < 600; ++i) value = engine::Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_LE(value, 10.0f) << "never overshoots";
}

TEST(MathTest, SeededRandomRepeatsAndRangesKeepTheirEnds) {
  engine::Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 1000));
  engine::Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), first[i]);
  bool sawZero = false, sawTwo = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "the maximum is excluded";
    sawZero |= v == 0;
    sawTwo |= v == 2;
    // The float overload includes its maximum, so equal ends have exactly one possible result.
    const float f = engine::Random::Range(1.0f, 1.0f);
    ASSERT_EQ(f, 1.0f) << "both ends included";
    ASSERT_LE(engine::Random::insideUnitSphere().sqrMagnitude(), 1.0f);
  }
  EXPECT_TRUE(sawZero && sawTwo);
  // An empty integer range gives its minimum, although the maximum is otherwise excluded.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

class TransformTest : public WorldFixture {};

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
  auto& parent = engine::GameObject::Create("P").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  auto& kept = engine::GameObject::Create("K").transform();
  kept.SetPosition({10, 0, 5});
  kept.SetParent(&parent, true);
  ExpectNear(kept.position(), {10, 0, 5});
  // The world offset from the parent is (0,0,5). Undoing the yaw of 90 turns it into (-5,0,0), and
  // dividing by the scale of 2 gives -2.5.
  ExpectNear(kept.localPosition(), {-2.5f, 0, 0});
  ExpectNear(kept.lossyScale(), {1, 1, 1});

  auto& local = engine::GameObject::Create("L").transform();
  local.SetLocalPosition({0, 0, 1});
  local.SetParent(&parent, false);
  // The local (0,0,1) is scaled to (0,0,2), turned by the yaw to (2,0,0) and added to the parent's
  // 10, giving 12.
  ExpectNear(local.position(), {12, 0, 0});
  ExpectNear(local.forward(), Vector3::right());

  local.SetParent(nullptr, true);
  ExpectNear(local.position(), {12, 0, 0});
  // Detaching the second object leaves just the kept one under the parent.
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_EQ(parent.Find("K"), &kept);
}

TEST_F(TransformTest, TranslateRotateAndLookAt) {
  auto& t = engine::GameObject::Create("T").transform();
  t.Rotate({0, 90, 0});
  // Without a space argument the move follows the object's own axes, so after the yaw of 90 its
  // forward is world right.
  t.Translate(Vector3::forward());
  ExpectNear(t.position(), Vector3::right());
  t.Translate(Vector3::forward(), engine::Space::World);
  ExpectNear(t.position(), {1, 0, 1});
  // The object stands at (1,0,1), so the target lies straight along world z.
  t.LookAt(Vector3{1, 0, 5});
  ExpectNear(t.forward(), Vector3::forward());
  ExpectNear(t.InverseTransformPoint(t.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheHierarchy) {
  auto& parent = engine::GameObject::Create("P");
  auto& child = engine::GameObject::Create("C");
  child.AddComponent<Recorder>();
  child.transform().SetParent(&parent.transform());
  TakeJournal();
  parent.SetActive(false);
  // The child's own flag stays set, which is what lets it come back when the parent is activated
  // again.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(engine::GameObject::Find("C"), nullptr);
  parent.SetActive(true);
  // The parent has no Recorder, so the child's two entries are the whole journal, in the order of
  // the two calls.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
  EXPECT_THROW(parent.SetLayer(32), std::invalid_argument);
}
