/*
 * Mirrors the engine's colliders and bodies in a Bullet dynamics world. Each component owns a slot
 * in a record table and points back through physics_ and slot_. Changes only mark a slot dirty;
 * Flush later rebuilds the colliders first and then the bodies. Solid colliders at or below a body
 * become part of its shape, while triggers, terrain and colliders without a body get static
 * objects of their own. Step pulls transforms in, simulates, writes poses back, and then handles
 * contacts, reports and particles.
 */
#include "PhysicsWorldImpl.h"

#include <algorithm>

#include "BulletMath.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/terrain/TerrainData.h"

namespace engine {
namespace {

constexpr float kAngularDamping = 0.05f;
constexpr float kFriction = 0.6f;
// Serials stay below 2^31 so a pair key can hold two of them and the pair's kind.
constexpr std::uint32_t kSerialLimit = 1u << 31;

// Returns the most recently freed slot, or appends a new record. Appending can reallocate the
// table, so references to records taken before the call may dangle. A reused record still has its
// old contents, which is why the callers assign a fresh one.
template <typename Record>
int TakeSlot(std::vector<Record>& records, std::vector<int>& free) {
  if (!free.empty()) {
    const int slot = free.back();
    free.pop_back();
    return slot;
  }
  records.emplace_back();
  return static_cast<int>(records.size()) - 1;
}

// Removes `slot` from a dense list whose records remember their index in it.
template <typename Records>
void RemoveDense(std::vector<int>& dense, Records& records, int slot) {
  // The last entry fills the gap, so removal takes constant time but changes the order. Removing
  // slot 5 from {5, 7, 9} gives {9, 7}, and record 9 now remembers index 0. If the slot is itself
  // the last entry, it is written onto itself first, so the reset to -1 has to come at the end.
  const int index = records[static_cast<std::size_t>(slot)].dense;
  const int last = dense.back();
  dense[static_cast<std::size_t>(index)] = last;
  records[static_cast<std::size_t>(last)].dense = index;
  dense.pop_back();
  records[static_cast<std::size_t>(slot)].dense = -1;
}

// The agent that places the body's object, if one is walking the mesh.
const NavMeshAgent* DrivingAgent(const Rigidbody& body) {
  const auto* agent = body.gameObject().GetComponent<NavMeshAgent>();
  return agent != nullptr && agent->isActiveAndEnabled() && agent->isOnNavMesh() ? agent : nullptr;
}

// Builds Bullet's axis factors, 0 for a frozen axis and 1 for a free one. Freezing only y gives
// (1, 0, 1), and multiplying a velocity by that removes its y part.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f, HasAny(constraints, z) ? 0.0f : 1.0f};
}

bool Within(const btVector3& low, const btVector3& high, const btBroadphaseProxy& bounds) {
  for (int axis = 0; axis < 3; ++axis) {
    if (low[axis] < bounds.m_aabbMin[axis] || high[axis] > bounds.m_aabbMax[axis]) return false;
  }
  return true;
}

}  // namespace

// The Bullet world keeps raw pointers to the dispatcher, broadphase, solver and configuration, so
// they must be built before it and outlive it. The filter is also registered by address.
PhysicsWorldImpl::PhysicsWorldImpl(const LayerSettings& layers)
    : layers_(layers),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static colliders are moved by hand (SyncOwnObjectPose), so only active objects need new
  // bounds each step.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  // Freed slots stay in the tables with a null component, hence the tests. Objects leave the
  // Bullet world before their records free them, and surviving components lose their back-pointers
  // so that a later call such as ~ParticleSystem does not reach into a destroyed world.
  for (ColliderRecord& record : colliders_) {
    if (record.object) world_->removeCollisionObject(record.object.get());
    if (record.component != nullptr) {
      record.component->physics_ = nullptr;
      record.component->slot_ = -1;
    }
  }
  for (BodyRecord& record : bodies_) {
    if (record.inWorld) world_->removeRigidBody(record.body.get());
    if (record.component != nullptr) {
      record.component->physics_ = nullptr;
      record.component->slot_ = -1;
    }
  }
  for (ParticleSystem* system : particleSystems_) {
    system->physics_ = nullptr;
    system->slot_ = -1;
  }
}

Vector3 PhysicsWorldImpl::gravity() const { return FromBullet(world_->getGravity()); }

void PhysicsWorldImpl::SetGravity(Vector3 gravity) {
  world_->setGravity(ToBullet(gravity));
  // Bodies take the world's gravity when they are added; those in the world need it now.
  for (int b : denseBodies_) {
    BodyRecord& record = bodies_[static_cast<std::size_t>(b)];
    // Bodies that are out of the world pick up the new value when RebuildBody adds them again.
    if (record.inWorld && record.component->useGravity()) record.body->setGravity(ToBullet(gravity));
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorldImpl::AddCollider(Collider& collider) {
  // A collider that belongs to a world already, this one or another, is left alone.
  if (collider.physics_ != nullptr) return;
  const int slot = TakeSlot(colliders_, freeColliders_);
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  record = ColliderRecord{};
  record.component = &collider;
  // Slots are reused, so a new serial tells this collider from an earlier holder of the same slot.
  // Counting wraps back to 1, not 0.
  record.serial = nextSerial_;
  nextSerial_ = nextSerial_ + 1 < kSerialLimit ? nextSerial_ + 1 : 1;
  collider.physics_ = this;
  collider.slot_ = slot;
  // This array is indexed by collider slot and must therefore be at least as long as the table.
  if (seenInQuery_.size() < colliders_.size()) seenInQuery_.resize(colliders_.size(), 0);
  MarkColliderDirty(slot);
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
  if (collider.physics_ != this) return;
  const int slot = collider.slot_;
  // Must come before the built shape is dropped, since the collider's own object or its body's
  // shape still points to it.
  DetachCollider(slot);
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  record.built = BuiltShape{};
  record.component = nullptr;
  record.dirty = false;
  // The slot may still be waiting in dirtyColliders_. Flush skips it there because the component
  // is null, or handles it for a new owner if it has been reused by then.
  freeColliders_.push_back(slot);
  collider.physics_ = nullptr;
  collider.slot_ = -1;
}

void PhysicsWorldImpl::ColliderChanged(Collider& collider) {
  if (collider.physics_ == this) MarkColliderDirty(collider.slot_);
}

Rigidbody* PhysicsWorldImpl::AttachedBody(const Collider& collider) const {
  const BodyRecord* record = BodyOf(collider);
  return record != nullptr ? record->component : nullptr;
}

const PhysicsWorldImpl::BodyRecord* PhysicsWorldImpl::BodyOf(const Collider& collider) const {
  if (collider.physics_ != this) return nullptr;
  const int body = colliders_[static_cast<std::size_t>(collider.slot_)].body;
  return body >= 0 ? &bodies_[static_cast<std::size_t>(body)] : nullptr;
}

void PhysicsWorldImpl::MarkColliderDirty(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  // The flag keeps a slot from being queued again while it is waiting, however many changes arrive
  // before the flush.
  if (record.dirty) return;
  record.dirty = true;
  dirtyColliders_.push_back(slot);
}

void PhysicsWorldImpl::DetachCollider(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  // A trigger on a body has both an object of its own and an entry in the body's attached list, so
  // the two parts of this method are not alternatives.
  if (record.object) RemoveOwnObject(slot);
  if (record.body >= 0) {
    BodyRecord& body = bodies_[static_cast<std::size_t>(record.body)];
    std::erase(body.attached, slot);
    if (record.inBodyShape) {
      // The body's shape refers to this collider's shape, which is about to change.
      TakeBodyOut(record.body);
      MarkBodyDirty(record.body);
    }
    record.body = -1;
    record.inBodyShape = false;
  }
}

void PhysicsWorldImpl::AttachCollider(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  const Collider& collider = *record.component;
  // The values stored from here on are what CheckOwnObject and CheckBody compare against to notice
  // later changes. They may be overwritten only after DetachCollider has run, because
  // RemoveOwnObject relies on the old terrain flag.
  const ColliderShape description = collider.shape();
  record.trigger = collider.isTrigger();
  record.terrain = description.kind == ColliderShape::Kind::Terrain;
  record.terrainData = description.terrain;
  record.terrainVersion = description.terrain != nullptr ? description.terrain->shapeVersion() : 0;
  record.layer = collider.gameObject().layer();
  record.scale = collider.transform().lossyScale();
  record.built = BuiltShape::Build(description, record.scale, slot);
  // Heightfields cannot move with a body: a terrain collider is always static.
  record.body = record.terrain ? -1 : FindBodyFor(collider);
  if (record.body >= 0) bodies_[static_cast<std::size_t>(record.body)].attached.push_back(slot);
  // Solid colliders are merged into the body, which has to be rebuilt for that. A trigger is
  // listed with its body but keeps a separate object, so it adds nothing to the body's shape or
  // inertia.
  if (record.body >= 0 && !record.trigger) {
    record.inBodyShape = true;
    TakeBodyOut(record.body);
    MarkBodyDirty(record.body);
  } else {
    AddOwnObject(slot);
  }
}

int PhysicsWorldImpl::FindBodyFor(const Collider& collider) const {
  // The search starts at the collider's own object and climbs, so the nearest registered body
  // wins. Bodies not registered here are passed over, and a collider below them can attach to one
  // higher up.
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      const auto* body = dynamic_cast<const Rigidbody*>(component.get());
      if (body != nullptr && body->physics_ == this) return body->slot_;
    }
  }
  return -1;
}

void PhysicsWorldImpl::AddOwnObject(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  const Transform& transform = record.component->transform();
  // Remembered so that SyncOwnObjectPose can tell whether the transform has moved since. Terrain
  // ignores the transform's rotation both here and there.
  record.position = transform.position();
  record.rotation = record.terrain ? Quaternion::identity() : transform.rotation();
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.built.shape.get());
  // The offset is multiplied on the right, so it applies in the collider's own frame and turns
  // with it.
  object->setWorldTransform(ToBullet(record.position, record.rotation) * record.built.offset);
  object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (record.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object->setFriction(kFriction);
  // The three user indices carry the collider slot, the body slot (-1 for none) and the role, so
  // an object reported by Bullet can be traced back to its records.
  object->setUserIndex(slot);
  object->setUserIndex2(record.body);
  object->setUserIndex3(record.trigger ? kRoleTrigger : 0);
  // A solid static collider never starts a pair by itself, so it can sleep and skip the bounds
  // update of every step; a trigger must stay awake, since one following a body meets static
  // triggers that no body carries, and Bullet skips pairs of two sleeping objects.
  object->forceActivationState(record.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->addCollisionObject(object.get(), GroupOf(record.layer), MaskOf(record.layer));
  record.object = std::move(object);
  record.dense = static_cast<int>(ownObjects_.size());
  ownObjects_.push_back(slot);
  if (record.terrain) terrainSlots_.push_back(slot);
}

void PhysicsWorldImpl::RemoveOwnObject(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  // Bullet holds a raw pointer to the object, so it has to be removed from the world before it is
  // freed.
  world_->removeCollisionObject(record.object.get());
  record.object.reset();
  RemoveDense(ownObjects_, colliders_, slot);
  if (record.terrain) std::erase(terrainSlots_, slot);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorldImpl::AddBody(Rigidbody& body) {
  if (body.physics_ != nullptr) return;
  const int slot = TakeSlot(bodies_, freeBodies_);
  BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
  record = BodyRecord{};
  record.component = &body;
  record.dense = static_cast<int>(denseBodies_.size());
  denseBodies_.push_back(slot);
  body.physics_ = this;
  body.slot_ = slot;
  // The Bullet body does not exist yet; the next flush creates it.
  MarkBodyDirty(slot);
  // Colliders below the body that are already in the world now move with it.
  for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>()) {
    // A re-queued collider searches for its body again, so one below a nearer nested body still
    // goes to that body.
    if (collider->physics_ == this) MarkColliderDirty(collider->slot_);
  }
}

void PhysicsWorldImpl::RemoveBody(Rigidbody& body) {
  if (body.physics_ != this) return;
  const int slot = body.slot_;
  BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
  // The Bullet world must let go of the body before the next line frees it.
  TakeBodyOut(slot);
  record.body.reset();
  for (int collider : record.attached) {
    ColliderRecord& attached = colliders_[static_cast<std::size_t>(collider)];
    // Cleared here so that the later DetachCollider does not touch this record, whose slot may
    // have a new owner by then. Once flushed, the collider joins a body further up or becomes
    // static.
    attached.body = -1;
    attached.inBodyShape = false;
    MarkColliderDirty(collider);
  }
  record.attached.clear();
  record.component = nullptr;
  record.dirty = false;
  RemoveDense(denseBodies_, bodies_, slot);
  freeBodies_.push_back(slot);
  body.physics_ = nullptr;
  body.slot_ = -1;
}

void PhysicsWorldImpl::BodyChanged(Rigidbody& body) {
  if (body.physics_ == this) MarkBodyDirty(body.slot_);
}

void PhysicsWorldImpl::BodyVelocityChanged(Rigidbody& body) {
  if (body.physics_ != this) return;
  BodyRecord& record = bodies_[static_cast<std::size_t>(body.slot_)];
  // A body that is out of the world loses nothing, since RebuildBody reads velocity_ from the
  // component.
  if (!record.inWorld || body.isKinematic()) return;
  // Bullet's axis factors govern forces and contacts only; frozen axes must drop set speeds too.
  record.body->setLinearVelocity(ToBullet(body.velocity_) * record.body->getLinearFactor());
  record.body->setAngularVelocity(ToBullet(body.angularVelocity_) * record.body->getAngularFactor());
}

void PhysicsWorldImpl::MarkBodyDirty(int body) {
  BodyRecord& record = bodies_[static_cast<std::size_t>(body)];
  if (record.dirty) return;
  record.dirty = true;
  dirtyBodies_.push_back(body);
}

void PhysicsWorldImpl::TakeBodyOut(int body) {
  BodyRecord& record = bodies_[static_cast<std::size_t>(body)];
  // Makes repeated calls harmless: several colliders may take the same body out in one flush, and
  // RebuildBody calls this once more.
  if (!record.inWorld) return;
  world_->removeRigidBody(record.body.get());
  record.inWorld = false;
  // Drop every reference to collider shapes; RebuildBody makes new ones.
  record.body->setCollisionShape(&emptyShape_);
  record.compound.reset();
}

// Creates a new Bullet body from the component's current state instead of patching the old one.
// Motion survives because the velocities are read back from the component, where WriteBack stores
// them after each step.
void PhysicsWorldImpl::RebuildBody(int slot) {
  BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
  TakeBodyOut(slot);
  Rigidbody& component = *record.component;
  const Transform& transform = component.transform();
  record.position = transform.position();
  record.rotation = transform.rotation();
  record.layer = component.gameObject().layer();
  const btTransform pose = ToBullet(record.position, record.rotation);

  std::vector<int> solids;
  for (int c : record.attached) {
    // The attached list also holds triggers, which must not become solid parts of the body.
    if (colliders_[static_cast<std::size_t>(c)].inBodyShape) solids.push_back(c);
  }
  btCollisionShape* shape = &emptyShape_;
  if (solids.size() == 1) {
    const ColliderRecord& only = colliders_[static_cast<std::size_t>(solids.front())];
    const bool sameObject = &only.component->gameObject() == &component.gameObject();
    // A shape can be used directly only when its pose equals the body's, which means the same
    // object and no offset. Otherwise it needs a compound to hold its placement.
    if (sameObject && only.built.offset == btTransform::getIdentity()) shape = only.built.shape.get();
  }
  if (!solids.empty() && shape == &emptyShape_) {
    // Bullet's internal bounds tree is enabled only for more than four children; smaller compounds
    // are tested child by child.
    record.compound = std::make_unique<btCompoundShape>(solids.size() > 4, static_cast<int>(solids.size()));
    const btTransform toBody = pose.inverse();
    for (int c : solids) {
      const ColliderRecord& child = colliders_[static_cast<std::size_t>(c)];
      const Transform& at = child.component->transform();
      // Converts the child's world pose to the body's frame. Without rotation, a body at (10, 0,
      // 0) and a collider at (12, 0, 0) put the child at (2, 0, 0).
      record.compound->addChildShape(toBody * ToBullet(at.position(), at.rotation()) * child.built.offset,
                                     child.built.shape.get());
    }
    shape = record.compound.get();
  }

  const bool kinematic = component.isKinematic();
  // Bullet gives a body of zero mass infinite inertia, so contacts cannot push a kinematic body.
  const float mass = kinematic ? 0.0f : component.mass();
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (mass > 0.0f && shape != &emptyShape_) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  info.m_linearDamping = 0.0f;
  info.m_angularDamping = kAngularDamping;
  info.m_friction = kFriction;
  record.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *record.body;
  // Holds the collider's slot when its shape is used directly. With a compound or no shape it is
  // -1, as the body alone then does not identify one collider.
  body.setUserIndex(solids.size() == 1 && shape != record.compound.get() ? solids.front() : -1);
  body.setUserIndex2(slot);
  body.setUserIndex3(kinematic ? 0 : kRoleDynamic);
  if (kinematic) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  // The body never falls asleep, so it keeps reacting without having to be woken.
  body.forceActivationState(DISABLE_DEACTIVATION);
  // The flag makes Bullet pass over this body both when it is added and when the world's gravity
  // changes.
  if (!component.useGravity()) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const RigidbodyConstraints constraints = component.constraints();
  body.setLinearFactor(FreeAxes(constraints, RigidbodyConstraints::FreezePositionX,
                                RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX,
                                 RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
  if (component.collisionDetectionMode() != CollisionDetectionMode::Discrete && shape != &emptyShape_) {
    // Sweep a sphere that fits inside the body whenever it moves more than half of that sphere.
    btVector3 low;
    btVector3 high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    // The thinnest axis decides. With a smallest half extent of 0.1, sweeping begins once a step
    // moves the body more than 0.05, using a sphere of radius 0.09.
    const float inner = std::min({half.x(), half.y(), half.z()});
    body.setCcdMotionThreshold(inner * 0.5f);
    body.setCcdSweptSphereRadius(inner * 0.9f);
  }
  if (!kinematic) {
    body.setLinearVelocity(ToBullet(component.velocity_) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(component.angularVelocity_) * body.getAngularFactor());
  }
  world_->addRigidBody(&body, GroupOf(record.layer), MaskOf(record.layer));
  if (!component.useGravity()) body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
  record.inWorld = true;
}

// ---------------------------------------------------------------------------------------------
// Particle systems

void PhysicsWorldImpl::AddParticleSystem(ParticleSystem& system) {
  if (system.physics_ != nullptr) return;
  system.physics_ = this;
  // The slot is the position in the list, and RemoveParticleSystem keeps that true.
  system.slot_ = static_cast<int>(particleSystems_.size());
  particleSystems_.push_back(&system);
}

void PhysicsWorldImpl::RemoveParticleSystem(ParticleSystem& system) {
  if (system.physics_ != this) return;
  const auto index = static_cast<std::size_t>(system.slot_);
  particleSystems_[index] = particleSystems_.back();
  // The last system takes over the freed position. If the removed system is the last one, this
  // assigns its slot to itself, and the -1 below still ends up in place.
  particleSystems_[index]->slot_ = system.slot_;
  particleSystems_.pop_back();
  system.physics_ = nullptr;
  system.slot_ = -1;
}

// ---------------------------------------------------------------------------------------------
// Flush and step

void PhysicsWorldImpl::Flush() {
  // Colliders first: attaching one to a body marks the body for a rebuild.
  for (std::size_t i = 0; i < dirtyColliders_.size(); ++i) {
    const int slot = dirtyColliders_[i];
    ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
    // Skips slots whose component has been removed and repeats of a slot already handled, which
    // can occur when a slot is freed and reused between flushes.
    if (record.component == nullptr || !record.dirty) continue;
    // Cleared before the work, so a mark made meanwhile would queue the slot again rather than be
    // lost.
    record.dirty = false;
    DetachCollider(slot);
    AttachCollider(slot);
  }
  dirtyColliders_.clear();
  for (std::size_t i = 0; i < dirtyBodies_.size(); ++i) {
    const int slot = dirtyBodies_[i];
    BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
    // The same two cases are skipped as for the colliders above.
    if (record.component == nullptr || !record.dirty) continue;
    record.dirty = false;
    RebuildBody(slot);
  }
  dirtyBodies_.clear();
}

void PhysicsWorldImpl::Step(float dt) {
  ++stepCount_;
  SyncIn();
  // With zero substeps allowed, Bullet advances once by exactly dt and does not split or
  // interpolate the time.
  world_->stepSimulation(dt, 0);
  // Comes before contacts and reports so that the transforms already show the new poses when those
  // run.
  WriteBack();
  CollectContacts();
  Report();
  RunParticles(dt);
}

void PhysicsWorldImpl::SyncIn() {
  // The checks only mark slots dirty, so neither list changes while it is being walked.
  for (int b : denseBodies_) CheckBody(b);
  for (int slot : ownObjects_) CheckOwnObject(slot);
  // Has to run before the pose passes, which dereference the Bullet objects that this creates for
  // newly added bodies and colliders.
  Flush();
  for (int b : denseBodies_) SyncBodyPose(b);
  for (int slot : ownObjects_) SyncOwnObjectPose(slot);
}

void PhysicsWorldImpl::CheckBody(int slot) {
  BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
  if (record.component->gameObject().layer() != record.layer) MarkBodyDirty(slot);
  for (int c : record.attached) {
    ColliderRecord& collider = colliders_[static_cast<std::size_t>(c)];
    // Attached triggers are left out here because CheckOwnObject covers them through their own
    // objects.
    if (collider.inBodyShape && collider.component->transform().lossyScale() != collider.scale) MarkColliderDirty(c);
  }
}

void PhysicsWorldImpl::CheckOwnObject(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  const Collider& collider = *record.component;
  bool changed = collider.gameObject().layer() != record.layer;
  if (record.terrain) {
    const TerrainData* data = collider.shape().terrain;
    // The pointer comparison catches different terrain data, the version a change of shape within
    // the same data. A new scale does not count for terrain.
    changed = changed || data != record.terrainData || (data != nullptr && data->shapeVersion() != record.terrainVersion);
  } else {
    changed = changed || collider.transform().lossyScale() != record.scale;
  }
  if (changed) MarkColliderDirty(slot);
}

void PhysicsWorldImpl::SyncBodyPose(int slot) {
  BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
  Rigidbody& component = *record.component;
  btRigidBody& body = *record.body;
  const Transform& transform = component.transform();
  const Vector3 position = transform.position();
  const Quaternion rotation = transform.rotation();
  const NavMeshAgent* agent = component.isKinematic() ? nullptr : DrivingAgent(component);
  record.followsAgent = agent != nullptr;
  // Exact comparison works because WriteBack stores what the transform reads back, rounding
  // included. An agent's body is placed at every step, even when nothing differs.
  if (record.followsAgent || position != record.position || rotation != record.rotation) {
    // Moved by code since the last step, or placed by its agent: the body jumps there.
    const btTransform pose = ToBullet(position, rotation);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    record.position = position;
    record.rotation = rotation;
  }
  if (agent != nullptr) {
    // It moves as the agent does, so neither gravity nor pushes build up a motion of its own that
    // the agent's next placement would have to undo.
    body.setLinearVelocity(ToBullet(agent->velocity()) * body.getLinearFactor());
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  }
  if (!component.isKinematic()) {
    if (component.pendingVelocityChange_ != Vector3::zero()) {
      // Bullet divides an impulse by the mass, so multiplying first gives the requested change.
      // With mass 2 and a change of 3, the impulse is 6 and the speed changes by 3.
      body.applyCentralImpulse(ToBullet(component.pendingVelocityChange_ * component.mass()));
    }
    if (component.pendingTorqueImpulse_ != Vector3::zero()) {
      body.applyTorqueImpulse(ToBullet(component.pendingTorqueImpulse_));
    }
    if (component.pendingAngularVelocityChange_ != Vector3::zero()) {
      // Added straight to the velocity, so the body's inertia plays no part, unlike the torque
      // impulse above. The factor has to be applied by hand to keep frozen axes still.
      body.setAngularVelocity(body.getAngularVelocity() +
                              ToBullet(component.pendingAngularVelocityChange_) * body.getAngularFactor());
    }
  }
  // Cleared for kinematic bodies as well, so requests made in that state are not applied later
  // when the body becomes dynamic.
  component.pendingVelocityChange_ = Vector3::zero();
  component.pendingTorqueImpulse_ = Vector3::zero();
  component.pendingAngularVelocityChange_ = Vector3::zero();
  // Taken after the pending changes but before the simulation, so it does not yet include this
  // step's gravity and contacts.
  record.velocityBeforeStep = FromBullet(body.getLinearVelocity());
}

void PhysicsWorldImpl::SyncOwnObjectPose(int slot) {
  ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  const Transform& transform = record.component->transform();
  const Vector3 position = transform.position();
  const Quaternion rotation = record.terrain ? Quaternion::identity() : transform.rotation();
  // A collider that has not moved costs only this comparison.
  if (position == record.position && rotation == record.rotation) return;
  record.position = position;
  record.rotation = rotation;
  record.object->setWorldTransform(ToBullet(position, rotation) * record.built.offset);
  // Bullet refreshes an awake object's bounds itself at every step.
  if (record.object->isActive()) {
    world_->updateSingleAabb(record.object.get());
    return;
  }
  // A sleeping collider moved by hand a little every step (a monster placed by its agent) would
  // leave tight bounds at every step, and each leaving searches both of the broadphase's trees;
  // bounds reaching half its size further each way hold it for several steps. Wider bounds only
  // let more pairs reach the narrowphase, and reports come from its contact points.
  btVector3 low;
  btVector3 high;
  record.object->getCollisionShape()->getAabb(record.object->getWorldTransform(), low, high);
  btBroadphaseProxy& bounds = *record.object->getBroadphaseHandle();
  // The wider bounds from an earlier move still enclose the shape, so the broadphase needs no
  // update.
  if (Within(low, high, bounds)) return;
  // A shape spanning -1 to 1 on an axis has reach 1 and gets bounds from -2 to 2, so it can move
  // one unit along that axis before the next update.
  const btVector3 reach = (high - low) * 0.5f;
  broadphase_->setAabb(&bounds, low - reach, high + reach, dispatcher_.get());
}

void PhysicsWorldImpl::WriteBack() {
  for (int slot : denseBodies_) {
    BodyRecord& record = bodies_[static_cast<std::size_t>(slot)];
    Rigidbody& component = *record.component;
    const btRigidBody& body = *record.body;
    // The agent places its object; writing the body's pose back would read as a move by code
    // and put the agent down again every step.
    if (!component.isKinematic() && !record.followsAgent) {
      const btTransform& pose = body.getWorldTransform();
      Transform& transform = component.transform();
      // Without a parent, local and world pose are the same, so the local setters are enough.
      if (transform.parent() == nullptr) {
        transform.SetLocalPosition(FromBullet(pose.getOrigin()));
        transform.SetLocalRotation(FromBullet(pose.getRotation()));
      } else {
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
      }
      // What the transform reads back, so the next step sees no move unless code made one.
      record.position = transform.position();
      record.rotation = transform.rotation();
    }
    // Copied for kinematic and agent-driven bodies too, so the component holds Bullet's velocities
    // after every step, whoever places the object.
    component.velocity_ = FromBullet(body.getLinearVelocity());
    component.angularVelocity_ = FromBullet(body.getAngularVelocity());
  }
}

}  // namespace engine
