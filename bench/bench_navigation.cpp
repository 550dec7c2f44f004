// One frame of 1,000 agents chasing a moving target over a baked 200 x 200 terrain, through the
// engine's agent components beside the same agents in a crowd driven with Detour directly, on
// one thread, with the crowd's densest avoidance sampling and a neighbour range of twelve radii
// (the engine samples less, looks nearer and steps its crowd on a thread of its own). Like the
// game's monsters, each agent asks for the target's new position every half second (every 30th
// frame, staggered). Also prints how long the bake of that terrain takes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "NavMeshBuilder.h"
#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/terrain/Terrain.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRefreshFrames = 30;
constexpr int kSettleFrames = 60;
constexpr float kSpacing = 3.0f;

// Rolling hills up to 4 units over 200 x 200, one sample per unit.
std::shared_ptr<engine::TerrainData> Hills() {
  auto data = std::make_shared<engine::TerrainData>();
  data->SetSize({200, 4, 200});
  constexpr int n = 201;
  std::vector<float> heights;
  heights.reserve(n * n);
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) heights.push_back(0.5f + 0.5f * std::sin(x * 0.05f) * std::cos(z * 0.07f));
  }
  data->SetHeights(engine::Heightmap::Make(n, heights));
  return data;
}

engine::Vector3 Start(int i) {
  return {50.0f + static_cast<float>(i % 32) * kSpacing, 0.0f, 50.0f + static_cast<float>(i / 32) * kSpacing};
}

// Circles the middle of the field.
engine::Vector3 Target(int frame) {
  const float angle = static_cast<float>(frame) * 0.01f;
  return {100.0f + 30.0f * std::cos(angle), 2.0f, 100.0f + 30.0f * std::sin(angle)};
}

void BM_CrowdUpdate(benchmark::State& state) {
  engine::RegisterNavigationTypes();
  engine::World world({});
  engine::NavigationWorld navigation(world);
  auto data = Hills();
  engine::GameObject& ground = engine::GameObject::Create("Ground");
  ground.AddComponent<engine::Terrain>().SetTerrainData(data);
  ground.AddComponent<engine::NavMeshSurface>().BuildNavMesh();
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& monster = engine::GameObject::Create("Monster");
    const engine::Vector3 start = Start(i);
    monster.transform().SetPosition({start.x, data->SampleHeight(start.x, start.z), start.z});
    auto& agent = monster.AddComponent<engine::NavMeshAgent>();
    agent.SetAcceleration(16.0f);
    agent.SetAngularSpeed(360.0f);
    agents.push_back(&agent);
  }
  int frame = 0;
  auto frameOnce = [&] {
    const engine::Vector3 target = Target(frame);
    for (std::size_t i = frame % kRefreshFrames; i < agents.size(); i += kRefreshFrames) agents[i]->SetDestination(target);
    world.Step(kFrame);
    ++frame;
  };
  for (int i = 0; i < kSettleFrames; ++i) frameOnce();
  for (auto _ : state) frameOnce();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrowdUpdate)->Arg(1000)->Unit(benchmark::kMillisecond);

// The agents' settings as the engine gives them to the crowd.
dtCrowdAgentParams AgentParams() {
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.0f;
  params.maxAcceleration = 16.0f;
  params.maxSpeed = 3.5f;
  params.collisionQueryRange = 6.0f;
  params.pathOptimizationRange = 15.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                       DT_CROWD_OBSTACLE_AVOIDANCE;
  params.obstacleAvoidanceType = 3;
  return params;
}

void BM_DetourCrowdBaseline(benchmark::State& state) {
  auto data = Hills();
  const engine::TerrainSource source{data.get(), {0, 0, 0}};
  engine::NavMeshPointer mesh = engine::NavMeshBuilder::Build({&source, 1});
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(1024, 0.5f, mesh.get());
  dtObstacleAvoidanceParams high = *crowd->getObstacleAvoidanceParams(0);
  high.velBias = 0.5f;
  high.adaptiveDivs = 7;
  high.adaptiveRings = 3;
  high.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(3, &high);
  crowd->getEditableFilter(0)->setIncludeFlags(1);
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(mesh.get(), 2048);
  const dtCrowdAgentParams params = AgentParams();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 start = Start(i);
    const float position[3] = {start.x, data->SampleHeight(start.x, start.z), start.z};
    crowd->addAgent(position, &params);
  }
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  int frame = 0;
  auto frameOnce = [&] {
    const engine::Vector3 target = Target(frame);
    const float wanted[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(wanted, extents, crowd->getFilter(0), &ref, nearest);
    for (int i = frame % kRefreshFrames; i < count; i += kRefreshFrames) crowd->requestMoveTarget(i, ref, nearest);
    crowd->update(kFrame, nullptr);
    ++frame;
  };
  for (int i = 0; i < kSettleFrames; ++i) frameOnce();
  for (auto _ : state) frameOnce();
  state.SetItemsProcessed(state.iterations() * count);
  dtFreeNavMeshQuery(query);
  dtFreeCrowd(crowd);
}
BENCHMARK(BM_DetourCrowdBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

void PrintBakeTime() {
  auto data = Hills();
  const engine::TerrainSource source{data.get(), {0, 0, 0}};
  const auto started = std::chrono::steady_clock::now();
  const engine::NavMeshPointer mesh = engine::NavMeshBuilder::Build({&source, 1});
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  std::printf("bake of a 200 x 200 terrain: %.1f ms (%s)\n", took.count(), mesh ? "built" : "empty");
}

}  // namespace

int main(int argc, char** argv) {
  PrintBakeTime();
  return bench::RunWithRatios(argc, argv, {{"BM_CrowdUpdate/1000", "BM_DetourCrowdBaseline/1000", 1.15}});
}
