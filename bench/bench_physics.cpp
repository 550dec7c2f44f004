// One fixed physics step through the engine's components beside the same world stepped in Bullet
// directly: 1,000 balls settled on the ground among 200 trigger boxes.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;
// At 0.02 s a step this is 2 s of simulated time. The highest balls drop 1.5 units, which takes
// about 0.55 s, so the timed steps see resting contacts rather than falling balls.
constexpr int kSettleSteps = 100;
constexpr float kSpacing = 1.5f;
constexpr int kTriggers = 200;

// Both benchmarks take their positions from here, so the two scenes match. The side is the
// smallest whole number whose square holds every ball: 1,000 balls give 32, since 31 * 31 is only
// 961.
struct Layout {
  int side;
  explicit Layout(int bodies) : side(1) {
    while (side * side < bodies) ++side;
  }
  btVector3 Ball(int i) const {
    // Fills the grid row by row, with odd rows starting one unit higher: ball 33 of 1,000 is in
    // column 1, row 1, at (1.5, 2, 1.5).
    return {static_cast<float>(i % side) * kSpacing, 1.0f + static_cast<float>(i / side % 2), static_cast<float>(i / side) * kSpacing};
  }
  // Every fifth ball rests inside a trigger box hovering just above the ground.
  btVector3 Trigger(int i) const {
    // The last trigger, 199, maps to ball 995, so 200 triggers need at least 996 balls to have one
    // each.
    const btVector3 ball = Ball(i * 5);
    return {ball.x(), 1.0f, ball.z()};
  }
  btVector3 GroundHalf() const {
    // The extra 2 units keep the outer balls off the edge. With side 32 the half width is 26
    // around a centre of 23.25, so the ground runs from -2.75 to 49.25 under balls at 0 to 46.5.
    const float half = static_cast<float>(side) * kSpacing * 0.5f + 2.0f;
    return {half, 0.5f, half};
  }
  btVector3 GroundCentre() const {
    const float middle = static_cast<float>(side - 1) * kSpacing * 0.5f;
    return {middle, -0.5f, middle};
  }
};

engine::Vector3 ToEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

void BM_PhysicsStep(benchmark::State& state) {
  engine::RegisterPhysicsTypes();
  engine::World world({});
  engine::PhysicsWorld physics(world);
  const int bodies = static_cast<int>(state.range(0));
  const Layout layout(bodies);
  engine::GameObject& ground = engine::GameObject::Create("Ground");
  ground.transform().SetPosition(ToEngine(layout.GroundCentre()));
  // The collider takes the full size while btBoxShape takes half extents, hence the doubling here
  // and not in the baseline.
  ground.AddComponent<engine::BoxCollider>().SetSize(ToEngine(layout.GroundHalf() * 2.0f));
  for (int i = 0; i < bodies; ++i) {
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition(ToEngine(layout.Ball(i)));
    // Collider and body keep their defaults, while the baseline spells out radius and mass, so a
    // changed default would make the scenes differ.
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    engine::GameObject& zone = engine::GameObject::Create("Zone");
    zone.transform().SetPosition(ToEngine(layout.Trigger(i)));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
  }
  for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep);
  for (auto _ : state) world.Step(kStep);
  state.SetItemsProcessed(state.iterations() * bodies);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BulletStepBaseline(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  // Set explicitly because Bullet's own default is -10.
  world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  const int bodies = static_cast<int>(state.range(0));
  const Layout layout(bodies);
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  // Declared after the shapes so that the objects are destroyed first, as they hold raw pointers
  // to them.
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  shapes.push_back(std::make_unique<btBoxShape>(layout.GroundHalf()));
  auto ground = std::make_unique<btCollisionObject>();
  ground->setCollisionShape(shapes.back().get());
  ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), layout.GroundCentre()));
  world.addCollisionObject(ground.get());
  objects.push_back(std::move(ground));
  for (int i = 0; i < bodies; ++i) {
    shapes.push_back(std::make_unique<btSphereShape>(0.5f));
    btVector3 inertia;
    shapes.back()->calculateLocalInertia(1.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shapes.back().get(), inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), layout.Ball(i));
    auto body = std::make_unique<btRigidBody>(info);
    // Keeps settled balls from falling asleep, which would leave the timed steps with little to
    // solve.
    body->forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    objects.push_back(std::move(body));
  }
  for (int i = 0; i < kTriggers; ++i) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    auto trigger = std::make_unique<btCollisionObject>();
    trigger->setCollisionShape(shapes.back().get());
    // Overlaps are still detected, but the box pushes nothing.
    trigger->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    trigger->setWorldTransform(btTransform(btQuaternion::getIdentity(), layout.Trigger(i)));
    world.addCollisionObject(trigger.get());
    objects.push_back(std::move(trigger));
  }
  // With zero substeps Bullet advances by exactly the time given, in one step.
  for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(kStep, 0);
  for (auto _ : state) world.stepSimulation(kStep, 0);
  state.SetItemsProcessed(state.iterations() * bodies);
  // The world holds raw pointers and outlives the vectors, so the objects must leave it before
  // they are freed.
  for (auto& object : objects) world.removeCollisionObject(object.get());
}
BENCHMARK(BM_BulletStepBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The names join function and Arg, so a changed Arg must be repeated here.
  return bench::RunWithRatios(argc, argv, {{"BM_PhysicsStep/1000", "BM_BulletStepBaseline/1000", 1.25}});
}
