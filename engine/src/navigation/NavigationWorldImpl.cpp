#include "NavigationWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;
constexpr int kFirstCrowdCapacity = 64;
constexpr unsigned short kWalkableFlag = 1;
// How far from a point a path end or a destination may lie from the mesh, across and up or down.
constexpr float kTargetSearch[3] = {2.0f, 4.0f, 2.0f};
// Agents turn towards their motion only when they really move.
constexpr float kTurningSpeed = 0.1f;
constexpr float kSmallestRadius = 0.001f;

struct Point {
  float v[3];
  explicit Point(Vector3 p) : v{p.x, p.y, p.z} {}
};
Vector3 Load(const float* p) { return {p[0], p[1], p[2]}; }

// Along the corners the crowd looks ahead to, then straight on to the end of the path.
float WayLeft(const dtCrowdAgent& agent) {
  Vector3 from = Load(agent.npos);
  float distance = 0.0f;
  for (int i = 0; i < agent.ncorners; ++i) {
    const Vector3 corner = Load(&agent.cornerVerts[i * 3]);
    distance += Vector3::Distance(from, corner);
    from = corner;
    if ((agent.cornerFlags[i] & DT_STRAIGHTPATH_END) != 0) return distance;
  }
  return distance + Vector3::Distance(from, Load(agent.targetPos));
}

// Low, medium, good and high quality, as the crowd's avoidance sampling patterns (directions,
// rings, refinements): 5, 6, 8 and 11 velocities per agent and frame. The crowd's densest
// pattern (66) moves a swarm no better at six times the cost.
void SetAvoidanceQualities(dtCrowd& crowd) {
  const unsigned char patterns[4][3] = {{4, 1, 1}, {5, 1, 1}, {7, 1, 1}, {5, 2, 1}};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = patterns[i][0];
    params.adaptiveRings = patterns[i][1];
    params.adaptiveDepth = patterns[i][2];
    crowd.setObstacleAvoidanceParams(i, &params);
  }
}

}  // namespace

NavigationWorldImpl::NavigationWorldImpl() {
  walkable_.setIncludeFlags(kWalkableFlag);
  nothing_.setIncludeFlags(0);
}

NavigationWorldImpl::~NavigationWorldImpl() {
  step_.Wait();
  for (AgentRecord& record : agents_) {
    if (record.component == nullptr) continue;
    record.component->navigation_ = nullptr;
    record.component->slot_ = -1;
  }
}

const dtQueryFilter& NavigationWorldImpl::FilterFor(int areaMask) const {
  return (areaMask & 1) != 0 ? walkable_ : nothing_;
}

// ---------------------------------------------------------------------------------------------
// The mesh and the crowd

void NavigationWorldImpl::Settle() {
  step_.Wait();
  std::vector<CrowdChange> waiting = std::move(waiting_);
  waiting_.clear();
  for (CrowdChange& change : waiting) change(*crowd_);
}

void NavigationWorldImpl::Change(CrowdChange change) {
  if (step_.busy()) {
    waiting_.push_back(std::move(change));
  } else {
    change(*crowd_);
  }
}

void NavigationWorldImpl::UpdateParameters(const AgentRecord& record) {
  Change([index = record.crowd, params = ParamsOf(record)](dtCrowd& crowd) { crowd.updateAgentParameters(index, &params); });
}

void NavigationWorldImpl::TakeView(AgentRecord& record) {
  const dtCrowdAgent& agent = *crowd_->getAgent(record.crowd);
  record.view = {Load(agent.npos), Load(agent.vel), agent.corridor.getFirstPoly(), agent.targetState, agent.partial,
                 agent.corridor.getPathCount() > 0, record.hasTarget ? WayLeft(agent) : 0.0f};
}

void NavigationWorldImpl::SetMesh(NavMeshPointer mesh) {
  Settle();
  steppedDt_ = 0.0f;
  for (std::size_t slot = 0; slot < agents_.size(); ++slot) agents_[slot].crowd = -1;
  crowd_.reset();
  query_.reset();
  mesh_ = std::move(mesh);
  ++bake_;
  targetCache_.valid = false;
  if (!mesh_) return;
  query_.reset(dtAllocNavMeshQuery());
  query_->init(mesh_.get(), kQueryNodes);
  int live = 0;
  for (const AgentRecord& record : agents_) live += record.component != nullptr ? 1 : 0;
  MakeCrowd(std::max(kFirstCrowdCapacity, live * 2));
  for (std::size_t slot = 0; slot < agents_.size(); ++slot) {
    if (agents_[slot].component != nullptr) Place(static_cast<int>(slot));
  }
}

void NavigationWorldImpl::MakeCrowd(int capacity) {
  crowd_.reset(dtAllocCrowd());
  // The largest agent radius sets the crowd's search grid; the bake's radius is the usual one.
  float largest = 0.5f;
  for (const AgentRecord& record : agents_) {
    if (record.component != nullptr) largest = std::max(largest, record.component->radius_);
  }
  crowd_->init(capacity, largest, mesh_.get());
  SetAvoidanceQualities(*crowd_);
  *crowd_->getEditableFilter(0) = walkable_;
  *crowd_->getEditableFilter(1) = nothing_;
  crowdCapacity_ = capacity;
}

dtCrowdAgentParams NavigationWorldImpl::ParamsOf(const AgentRecord& record) const {
  const NavMeshAgent& agent = *record.component;
  dtCrowdAgentParams params{};
  params.radius = record.narrowedRadius > 0.0f ? record.narrowedRadius : agent.radius_;
  params.height = agent.height_;
  params.maxAcceleration = agent.acceleration_;
  // Stopping and holding within the stopping distance both brake the agent to a standstill.
  params.maxSpeed = agent.isStopped_ || record.holding ? 0.0f : agent.speed_;
  // Neighbours and walls within three radii: an agent steers by its six nearest, which in a swarm
  // stand nearer still, and the crowd's neighbour search stops at 32 finds, so a wider one among
  // many agents costs more and may miss the nearest.
  params.collisionQueryRange = agent.radius_ * 3.0f;
  params.pathOptimizationRange = agent.radius_ * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (agent.obstacleAvoidanceType_ != ObstacleAvoidanceType::NoObstacleAvoidance) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent.obstacleAvoidanceType_) - 1);
  }
  params.queryFilterType = (agent.areaMask_ & 1) != 0 ? 0 : 1;
  return params;
}

void NavigationWorldImpl::Place(int slot) {
  AgentRecord& record = agents_[static_cast<std::size_t>(slot)];
  record.crowd = -1;
  record.holding = false;
  record.narrowedRadius = 0.0f;
  if (!crowd_) return;
  Settle();
  const Transform& transform = record.component->transform();
  const Vector3 feet = transform.position() - Vector3{0.0f, record.component->baseOffset_, 0.0f};
  const dtCrowdAgentParams params = ParamsOf(record);
  int index = crowd_->addAgent(Point(feet).v, &params);
  if (index < 0) {
    // Full: a crowd twice the size takes every agent again, this one included.
    for (AgentRecord& other : agents_) {
      if (&other != &record) other.crowd = -1;
    }
    MakeCrowd(crowdCapacity_ * 2);
    for (std::size_t other = 0; other < agents_.size(); ++other) {
      if (static_cast<int>(other) != slot && agents_[other].component != nullptr) Place(static_cast<int>(other));
    }
    index = crowd_->addAgent(Point(feet).v, &params);
  }
  if (index < 0) return;
  if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
    // No mesh near enough: the agent stays where it is, off the mesh.
    crowd_->removeAgent(index);
    return;
  }
  record.crowd = index;
  record.written = transform.position();
  if (record.hasTarget) RequestTarget(record);
  TakeView(record);
}

void NavigationWorldImpl::Unplace(int slot) {
  AgentRecord& record = agents_[static_cast<std::size_t>(slot)];
  if (record.crowd < 0) return;
  Change([index = record.crowd](dtCrowd& crowd) { crowd.removeAgent(index); });
  record.crowd = -1;
}

void NavigationWorldImpl::RequestTarget(AgentRecord& record) {
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (NearestTarget(record.target, FilterFor(record.component->areaMask_), ref, nearest)) {
    crowd_->requestMoveTarget(record.crowd, ref, Point(nearest).v);
  }
}

bool NavigationWorldImpl::NearestTarget(Vector3 position, const dtQueryFilter& filter, dtPolyRef& ref,
                                        Vector3& nearest) {
  if (!query_) return false;
  if (targetCache_.valid && targetCache_.position == position && targetCache_.filter == &filter) {
    ref = targetCache_.ref;
    nearest = targetCache_.nearest;
    return ref != 0;
  }
  float found[3];
  ref = 0;
  query_->findNearestPoly(Point(position).v, kTargetSearch, &filter, &ref, found);
  nearest = Load(found);
  targetCache_ = {true, position, &filter, ref, nearest};
  return ref != 0;
}

// ---------------------------------------------------------------------------------------------
// The frame

void NavigationWorldImpl::Update(float dt) {
  targetCache_.valid = false;
  if (!crowd_) return;
  Settle();
  for (std::size_t slot = 0; slot < agents_.size(); ++slot) {
    AgentRecord& record = agents_[slot];
    if (record.crowd < 0) continue;
    // Moved by code since the crowd last wrote it: put it down where it now is, which drops the
    // step's move for it.
    if (record.component->transform().position() != record.written) {
      Unplace(static_cast<int>(slot));
      Place(static_cast<int>(slot));
    } else {
      WriteBack(record, steppedDt_);
    }
  }
  steppedDt_ = 0.0f;
  if (dt <= 0.0f) return;
  for (AgentRecord& record : agents_) {
    if (record.crowd >= 0) KeepSpeedNearTheEnd(record);
  }
  steppedDt_ = dt;
  step_.Start([crowd = crowd_.get(), dt] { crowd->update(dt, nullptr); });
}

void NavigationWorldImpl::KeepSpeedNearTheEnd(AgentRecord& record) {
  // The crowd slows an agent down within two of its radii of the end of its path. One that does
  // not brake by itself steers there as if it were no wider than half the way left, which keeps
  // it at full speed; only its size among the others shrinks for that last stretch.
  const NavMeshAgent& agent = *record.component;
  float narrowed = 0.0f;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(record.crowd);
  if (!agent.autoBraking_ && !record.holding && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID) {
    const float* end = crowdAgent.corridor.getTarget();
    const float left = std::hypot(end[0] - crowdAgent.npos[0], end[2] - crowdAgent.npos[2]);
    if (left < 2.0f * agent.radius_) narrowed = std::max(left * 0.5f, kSmallestRadius);
  }
  if (narrowed == record.narrowedRadius) return;
  record.narrowedRadius = narrowed;
  UpdateParameters(record);
}

void NavigationWorldImpl::TargetChanging(AgentRecord& record, Vector3 target) {
  if (!record.holding || record.component->autoBraking_ || (record.hasTarget && record.target == target)) return;
  record.holding = false;
  if (record.crowd >= 0) UpdateParameters(record);
}

void NavigationWorldImpl::WriteBack(AgentRecord& record, float dt) {
  NavMeshAgent& agent = *record.component;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(record.crowd);
  Transform& transform = agent.transform();
  // The transform is where the crowd last put it (Update saw to that), so an agent that has not
  // moved, or has turned as far as it will, costs no trip through its parent's placement.
  const Vector3 placed = Load(crowdAgent.npos) + Vector3{0.0f, agent.baseOffset_, 0.0f};
  if (placed != record.written) {
    transform.SetPosition(placed);
    record.written = transform.position();
  }
  const Vector3 flat{crowdAgent.vel[0], 0.0f, crowdAgent.vel[2]};
  if (flat.magnitude() > kTurningSpeed) {
    const Quaternion current = transform.rotation();
    const Quaternion turned =
        Quaternion::RotateTowards(current, Quaternion::LookRotation(flat), agent.angularSpeed_ * dt);
    if (turned != current) transform.SetRotation(turned);
  }
  TakeView(record);
  bool holding;
  if (agent.autoBraking_) {
    holding = record.hasTarget && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
              record.view.remaining <= agent.stoppingDistance_;
  } else {
    // Without braking ahead it stops once it is within its stopping distance or would pass the
    // end in the next frame, runs on by its braking distance, and holds there: turning back
    // would only overshoot again. A new destination lets it go.
    holding = record.hasTarget &&
              (record.holding || (crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                                  record.view.remaining <= std::max(agent.stoppingDistance_, agent.speed_ * dt)));
  }
  if (holding != record.holding) {
    record.holding = holding;
    UpdateParameters(record);
  }
}

// ---------------------------------------------------------------------------------------------
// Queries

bool NavigationWorldImpl::PathFrom(dtPolyRef start, Vector3 startPosition, Vector3 target,
                                   const dtQueryFilter& filter, NavMeshPath& path) {
  path.corners_.clear();
  path.polygons_.clear();
  path.status_ = NavMeshPathStatus::PathInvalid;
  path.bake_ = bake_;
  dtPolyRef end = 0;
  Vector3 endPoint;
  if (start == 0 || !NearestTarget(target, filter, end, endPoint)) return false;
  pathScratch_.resize(kMaxPathPolygons);
  int count = 0;
  const dtStatus status = query_->findPath(start, end, Point(startPosition).v, Point(endPoint).v, &filter,
                                           pathScratch_.data(), &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  const bool partial = pathScratch_[static_cast<std::size_t>(count - 1)] != end || dtStatusDetail(status, DT_PARTIAL_RESULT);
  if (partial) {
    float closest[3];
    query_->closestPointOnPoly(pathScratch_[static_cast<std::size_t>(count - 1)], Point(target).v, closest, nullptr);
    endPoint = Load(closest);
  }
  cornerScratch_.resize(kMaxCorners * 3);
  int corners = 0;
  query_->findStraightPath(Point(startPosition).v, Point(endPoint).v, pathScratch_.data(), count,
                           cornerScratch_.data(), nullptr, nullptr, &corners, kMaxCorners);
  for (int i = 0; i < corners; ++i) path.corners_.push_back(Load(&cornerScratch_[static_cast<std::size_t>(i * 3)]));
  path.polygons_.assign(pathScratch_.begin(), pathScratch_.begin() + count);
  path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavigationWorldImpl::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
  const dtQueryFilter& filter = FilterFor(areaMask);
  dtPolyRef start = 0;
  float startPoint[3] = {source.x, source.y, source.z};
  if (query_) query_->findNearestPoly(Point(source).v, kTargetSearch, &filter, &start, startPoint);
  return PathFrom(start, Load(startPoint), target, filter, path);
}

bool NavigationWorldImpl::SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit) {
  hit = NavMeshHit();
  if (!query_ || !(maxDistance >= 0.0f)) return false;
  const float box[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(Point(source).v, box, &FilterFor(areaMask), &ref, nearest);
  if (ref == 0) return false;
  const float distance = Vector3::Distance(source, Load(nearest));
  if (distance > maxDistance) return false;
  hit = NavMeshHit(Load(nearest), distance);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Agents

NavigationWorldImpl::AgentRecord& NavigationWorldImpl::RecordOf(const NavMeshAgent& agent) {
  return agents_[static_cast<std::size_t>(agent.slot_)];
}

const NavigationWorldImpl::AgentRecord& NavigationWorldImpl::RecordOf(const NavMeshAgent& agent) const {
  return agents_[static_cast<std::size_t>(agent.slot_)];
}

const NavigationWorldImpl::AgentView* NavigationWorldImpl::View(const NavMeshAgent& agent) const {
  if (agent.navigation_ != this) return nullptr;
  const AgentRecord& record = RecordOf(agent);
  return record.crowd >= 0 ? &record.view : nullptr;
}

void NavigationWorldImpl::AddAgent(NavMeshAgent& agent) {
  if (agent.navigation_ != nullptr) return;
  int slot;
  if (!freeAgents_.empty()) {
    slot = freeAgents_.back();
    freeAgents_.pop_back();
  } else {
    slot = static_cast<int>(agents_.size());
    agents_.emplace_back();
  }
  agents_[static_cast<std::size_t>(slot)] = AgentRecord{};
  agents_[static_cast<std::size_t>(slot)].component = &agent;
  agent.navigation_ = this;
  agent.slot_ = slot;
  Place(slot);
}

void NavigationWorldImpl::RemoveAgent(NavMeshAgent& agent) {
  if (agent.navigation_ != this) return;
  Unplace(agent.slot_);
  RecordOf(agent).component = nullptr;
  freeAgents_.push_back(agent.slot_);
  agent.navigation_ = nullptr;
  agent.slot_ = -1;
}

void NavigationWorldImpl::AgentChanged(NavMeshAgent& agent) {
  if (agent.navigation_ != this) return;
  const AgentRecord& record = RecordOf(agent);
  if (record.crowd >= 0) UpdateParameters(record);
}

bool NavigationWorldImpl::IsOnMesh(const NavMeshAgent& agent) const { return View(agent) != nullptr; }

bool NavigationWorldImpl::SetDestination(NavMeshAgent& agent, Vector3 target) {
  if (!IsOnMesh(agent)) return false;
  AgentRecord& record = RecordOf(agent);
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!NearestTarget(target, FilterFor(agent.areaMask_), ref, nearest)) return false;
  TargetChanging(record, target);
  record.hasTarget = true;
  record.target = target;
  record.view.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  Change([index = record.crowd, ref, nearest](dtCrowd& crowd) { crowd.requestMoveTarget(index, ref, Point(nearest).v); });
  return true;
}

bool NavigationWorldImpl::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
  if (!IsOnMesh(agent) || path.status_ == NavMeshPathStatus::PathInvalid || path.corners_.empty()) return false;
  AgentRecord& record = RecordOf(agent);
  TargetChanging(record, path.corners_.back());
  record.hasTarget = true;
  record.target = path.corners_.back();
  const bool fresh = path.bake_ == bake_ && !path.polygons_.empty();
  const bool partial = path.status_ == NavMeshPathStatus::PathPartial;
  if (fresh && path.polygons_.front() == record.view.firstPoly) {
    record.view.targetState = DT_CROWDAGENT_TARGET_VALID;
    record.view.partial = partial;
    record.view.hasCorridor = true;
  } else {
    record.view.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  }
  dtPolyRef endRef = 0;
  Vector3 nearestEnd;
  NearestTarget(record.target, FilterFor(agent.areaMask_), endRef, nearestEnd);
  // Whether the path still starts where the agent is can only be told once the step has ended.
  Change([index = record.crowd, fresh, partial, end = Point(path.corners_.back()), endRef, replan = Point(nearestEnd),
          polygons = fresh ? path.polygons_ : std::vector<std::uint32_t>{}](dtCrowd& crowd) {
    dtCrowdAgent& crowdAgent = *crowd.getEditableAgent(index);
    if (!fresh || polygons.front() != crowdAgent.corridor.getFirstPoly()) {
      // Made elsewhere, on an older mesh or before the agent moved on: plan afresh towards its end.
      if (endRef != 0) crowd.requestMoveTarget(index, endRef, replan.v);
      return;
    }
    // Taken as the crowd takes a finished plan of its own.
    crowdAgent.corridor.setCorridor(end.v, polygons.data(), static_cast<int>(polygons.size()));
    crowdAgent.boundary.reset();
    crowdAgent.partial = partial;
    crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;
    crowdAgent.targetRef = polygons.back();
    std::copy(end.v, end.v + 3, crowdAgent.targetPos);
    crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
    crowdAgent.targetReplan = false;
    crowdAgent.targetReplanTime = 0.0f;
  });
  return true;
}

bool NavigationWorldImpl::CalculatePath(const NavMeshAgent& agent, Vector3 target, NavMeshPath& path) {
  const AgentView* view = View(agent);
  if (view == nullptr) return false;
  return PathFrom(view->firstPoly, view->position, target, FilterFor(agent.areaMask_), path);
}

bool NavigationWorldImpl::Warp(NavMeshAgent& agent, Vector3 position) {
  if (agent.navigation_ != this || !crowd_) return false;
  AgentRecord& record = RecordOf(agent);
  Unplace(agent.slot_);
  agent.transform().SetPosition(position);
  Place(agent.slot_);
  return record.crowd >= 0;
}

void NavigationWorldImpl::ResetPath(NavMeshAgent& agent) {
  if (agent.navigation_ != this) return;
  AgentRecord& record = RecordOf(agent);
  record.hasTarget = false;
  if (record.crowd >= 0) {
    record.view.targetState = DT_CROWDAGENT_TARGET_NONE;
    Change([index = record.crowd](dtCrowd& crowd) { crowd.resetMoveTarget(index); });
  }
  if (record.holding) {
    record.holding = false;
    AgentChanged(agent);
  }
}

Vector3 NavigationWorldImpl::Destination(const NavMeshAgent& agent) const {
  if (agent.navigation_ == this && RecordOf(agent).hasTarget) return RecordOf(agent).target;
  return agent.transform().position();
}

float NavigationWorldImpl::RemainingDistance(const NavMeshAgent& agent) const {
  const AgentView* view = View(agent);
  return view != nullptr && RecordOf(agent).hasTarget ? view->remaining : 0.0f;
}

Vector3 NavigationWorldImpl::Velocity(const NavMeshAgent& agent) const {
  const AgentView* view = View(agent);
  return view != nullptr ? view->velocity : Vector3::zero();
}

NavMeshPathStatus NavigationWorldImpl::PathStatus(const NavMeshAgent& agent) const {
  const AgentView* view = View(agent);
  if (view == nullptr) return NavMeshPathStatus::PathInvalid;
  if (view->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
  if (view->targetState == DT_CROWDAGENT_TARGET_VALID && view->partial) return NavMeshPathStatus::PathPartial;
  return NavMeshPathStatus::PathComplete;
}

bool NavigationWorldImpl::HasPath(const NavMeshAgent& agent) const {
  const AgentView* view = View(agent);
  return view != nullptr && view->targetState == DT_CROWDAGENT_TARGET_VALID && view->hasCorridor;
}

bool NavigationWorldImpl::PathPending(const NavMeshAgent& agent) const {
  const AgentView* view = View(agent);
  if (view == nullptr) return false;
  const unsigned char state = view->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace engine
