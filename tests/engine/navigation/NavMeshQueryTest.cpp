/*
 * These tests put path and nearest-point questions straight to the static NavMesh functions, with
 * no agent involved. The fixture's world supplies the mesh, so answers depend on whether Bake has
 * run. Results come back in two parts, a bool and an object filled in by the call, and the tests
 * check that both tell the same story.
 */
#include "NavigationFixture.h"
#include "engine/navigation/NavMesh.h"

namespace navigationtest {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using NavMeshQueries = NavigationTest;

TEST_F(NavMeshQueries, NothingIsFoundBeforeTheBake) {
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 5}, {20, 0, 20}, NavMesh::AllAreas, path));
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 10.0f, NavMesh::AllAreas));
  EXPECT_FALSE(navigation->hasNavMesh());
}

// Even a straight way has two corners, its start and its end, so fewer would mean that one of them
// was dropped.
TEST_F(NavMeshQueries, APathOverOpenGroundIsComplete) {
  Bake();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {20, 0, 25}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners().size(), 2u);
  EXPECT_LT(Flat(path.corners().front(), {5, 0, 5}), 0.1f);
  EXPECT_LT(Flat(path.corners().back(), {20, 0, 25}), 0.1f);
  EXPECT_NEAR(path.corners().back().y, 0.0f, 0.3f);
}

TEST_F(NavMeshQueries, APathToTheUnreachablePlateauIsPartialAndEndsAtItsFoot) {
  Bake();
  NavMeshPath path;
  // A partial path still counts as a success, so a caller that needs to arrive must look at the
  // status as well.
  ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, kPlateau, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  const Vector3 end = path.corners().back();
  EXPECT_NEAR(end.y, 0.0f, 0.3f) << "it stays on the ground";
  // The cliffs rise from x and z 27 to 28 and 36 to 37, 4 to 5 units from the plateau's middle;
  // the agent's radius keeps the mesh half a unit further out.
  EXPECT_LT(Flat(end, kPlateau), 6.0f) << "at the foot of the cliffs";
}

TEST_F(NavMeshQueries, APathWithoutMeshNearTheTargetIsInvalid) {
  Bake();
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 5}, {100, 0, 100}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
  // The same kind of ground-level query succeeds with AllAreas, so only the empty mask can make
  // this one fail.
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 5}, {20, 0, 20}, 0, path)) << "no area allowed";
}

// maxDistance is measured in all three dimensions, so height above the mesh uses it up too.
struct SampleCase {
  const char* name;
  Vector3 source;
  float maxDistance;
  bool found;
};

class SamplePositions : public NavigationTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositions, FindTheNearestMeshPointWithinTheDistance) {
  Bake();
  const SampleCase& c = GetParam();
  NavMeshHit hit;
  ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
  EXPECT_EQ(hit.hit(), c.found);
  // The position and distance are meaningful only after a hit.
  if (!c.found) return;
  EXPECT_LE(hit.distance(), c.maxDistance);
  EXPECT_NEAR(hit.distance(), Vector3::Distance(hit.position(), c.source), 1e-4f);
}

// The point 6 units up is within a reach of 7. The one at x = -15 is at least 15 units from the
// terrain's edge, so a reach of 20 finds the mesh and 10 does not.
INSTANTIATE_TEST_SUITE_P(Points, SamplePositions,
                         ::testing::Values(SampleCase{"OnTheMesh", {10, 0, 10}, 1.0f, true},
                                           SampleCase{"AboveTheMesh", {10, 6, 10}, 7.0f, true},
                                           SampleCase{"BesideTheTerrainWithinReach", {-15, 0, 20}, 20.0f, true},
                                           SampleCase{"BesideTheTerrainOutOfReach", {-15, 0, 20}, 10.0f, false},
                                           SampleCase{"FarAway", {200, 0, 200}, 20.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace navigationtest
