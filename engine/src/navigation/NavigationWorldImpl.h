#pragma once
// The Detour side of a NavigationWorld: the baked mesh, a query object for paths and nearest
// points, and the crowd that moves the agents. Agents are kept in slots whose numbers the
// components hold; an agent on the mesh also has an index in the crowd.
//
// The crowd steps on a thread of its own from one frame's navigation point to the next, beside
// the rest of the frame; agents show the step's result at the next point. Meanwhile game code
// reads each agent's view of the last result, changes it makes that the crowd takes wait in
// order for the step's end, and what must reach the crowd at once waits for the step.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "BackgroundTask.h"
#include "NavMeshBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;

class NavigationWorldImpl {
 public:
  NavigationWorldImpl();
  // Ends the step in hand and leaves every agent it holds unbound.
  ~NavigationWorldImpl();
  NavigationWorldImpl(const NavigationWorldImpl&) = delete;
  NavigationWorldImpl& operator=(const NavigationWorldImpl&) = delete;

  // Replaces the mesh (none when `mesh` is null) and puts every agent down on it again.
  void SetMesh(NavMeshPointer mesh);
  bool hasMesh() const { return mesh_ != nullptr; }
  // One frame's navigation point: the step begun at the last one ends and the agents' transforms
  // take its result, agents moved by code are put down where they are, and the crowd begins its
  // step by `dt`.
  void Update(float dt);

  // --- queries ---
  bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
  bool SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit);

  // --- agents ---
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  void AgentChanged(NavMeshAgent& agent);
  bool IsOnMesh(const NavMeshAgent& agent) const;
  bool SetDestination(NavMeshAgent& agent, Vector3 target);
  bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
  bool CalculatePath(const NavMeshAgent& agent, Vector3 target, NavMeshPath& path);
  bool Warp(NavMeshAgent& agent, Vector3 position);
  void ResetPath(NavMeshAgent& agent);
  Vector3 Destination(const NavMeshAgent& agent) const;
  float RemainingDistance(const NavMeshAgent& agent) const;
  Vector3 Velocity(const NavMeshAgent& agent) const;
  NavMeshPathStatus PathStatus(const NavMeshAgent& agent) const;
  bool HasPath(const NavMeshAgent& agent) const;
  bool PathPending(const NavMeshAgent& agent) const;

 private:
  // What game code reads of an agent in the crowd: the crowd's state when the transform was last
  // written, with the changes asked for since.
  struct AgentView {
    Vector3 position{};
    Vector3 velocity{};
    dtPolyRef firstPoly = 0;
    unsigned char targetState = DT_CROWDAGENT_TARGET_NONE;
    bool partial = false;
    bool hasCorridor = false;
    float remaining = 0.0f;  // along the path, for an agent with a target
  };
  struct AgentRecord {
    NavMeshAgent* component = nullptr;  // null while the slot is free
    int crowd = -1;                     // index in the crowd while on the mesh
    Vector3 written{};                  // the transform position the crowd last gave it
    bool hasTarget = false;
    Vector3 target{};
    bool holding = false;  // within its stopping distance
    float narrowedRadius = 0.0f;  // the radius the crowd steers it with near the end, 0 for its own
    AgentView view;
  };
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
  };

  using CrowdChange = std::function<void(dtCrowd&)>;
  // Ends the step in hand and gives the crowd the changes that waited for it.
  void Settle();
  // At once while the crowd is idle, else after its step.
  void Change(CrowdChange change);
  void UpdateParameters(const AgentRecord& record);
  void TakeView(AgentRecord& record);

  void MakeCrowd(int capacity);
  void Place(int slot);
  void Unplace(int slot);
  void RequestTarget(AgentRecord& record);
  dtCrowdAgentParams ParamsOf(const AgentRecord& record) const;
  const dtQueryFilter& FilterFor(int areaMask) const;
  // The mesh point nearest to `position` within the target search box, remembered for the
  // frame's next lookup of the same point (a crowd chasing one target asks for it many times).
  bool NearestTarget(Vector3 position, const dtQueryFilter& filter, dtPolyRef& ref, Vector3& nearest);
  bool PathFrom(dtPolyRef start, Vector3 startPosition, Vector3 target, const dtQueryFilter& filter, NavMeshPath& path);
  void KeepSpeedNearTheEnd(AgentRecord& record);
  void WriteBack(AgentRecord& record, float dt);
  // A new target ends the hold of an agent that does not brake by itself.
  void TargetChanging(AgentRecord& record, Vector3 target);
  const AgentView* View(const NavMeshAgent& agent) const;
  AgentRecord& RecordOf(const NavMeshAgent& agent);
  const AgentRecord& RecordOf(const NavMeshAgent& agent) const;

  // Destroyed in reverse: the crowd and the query refer to the mesh.
  NavMeshPointer mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  int crowdCapacity_ = 0;
  std::uint64_t bake_ = 0;
  std::vector<CrowdChange> waiting_;  // for the step in hand to end
  float steppedDt_ = 0.0f;            // of the step in hand or the last one not yet shown, else 0
  BackgroundTask step_;
  dtQueryFilter walkable_;
  dtQueryFilter nothing_;

  std::vector<AgentRecord> agents_;
  std::vector<int> freeAgents_;

  struct TargetCache {
    bool valid = false;
    Vector3 position{};
    const dtQueryFilter* filter = nullptr;
    dtPolyRef ref = 0;
    Vector3 nearest{};
  } targetCache_;
  std::vector<dtPolyRef> pathScratch_;
  std::vector<float> cornerScratch_;
};

}  // namespace engine
