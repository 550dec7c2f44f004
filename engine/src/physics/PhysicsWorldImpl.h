#pragma once
// The Bullet side of a PhysicsWorld: one record per live collider and body, kept in slots whose
// numbers the components hold, plus dense lists of the slots each step visits.
//
// Changes from the components (enable, disable, settings, shape) mark records dirty; Flush
// applies them before each step and each query. Removals happen at once, so no Bullet object
// outlives its component.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "BehaviourList.h"
#include "BuiltShape.h"
#include "CollisionRoles.h"
#include "ContactTracker.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerSettings.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class ParticleSystem;
class Rigidbody;
class TerrainData;
class Transform;

class PhysicsWorldImpl {
 public:
  explicit PhysicsWorldImpl(const LayerSettings& layers);
  // Leaves every component it holds unbound.
  ~PhysicsWorldImpl();
  PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
  PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

  // --- components ---
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ColliderChanged(Collider& collider);
  Rigidbody* AttachedBody(const Collider& collider) const;
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void BodyChanged(Rigidbody& body);
  void BodyVelocityChanged(Rigidbody& body);
  void AddParticleSystem(ParticleSystem& system);
  void RemoveParticleSystem(ParticleSystem& system);

  // --- stepping ---
  void Step(float dt);

  // --- queries ---
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers, RaycastHit& hit);
  // Appends each collider once; stops after the first when `firstOnly`.
  void OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers, bool firstOnly,
                     std::vector<Collider*>& out);

  bool CheckSphere(Vector3 center, float radius, int layerMask, bool hitTriggers);

  const LayerSettings& layers() const { return layers_; }
  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  bool queriesHitTriggers = true;

  // Used by the query callbacks: whether a collider slot passes a query's mask and trigger choice.
  bool Accepts(int slot, int layerMask, bool hitTriggers) const;
  // The collider slot a contact or hit names, from the object and, for a body of several colliders,
  // the child index.
  int SlotOf(const btCollisionObject& object, int childIndex) const;
  Collider* ColliderAt(int slot) const { return colliders_[static_cast<std::size_t>(slot)].component; }

 private:
  struct ColliderRecord {
    Collider* component = nullptr;  // null while the slot is free
    std::uint32_t serial = 0;
    BuiltShape built;
    std::unique_ptr<btCollisionObject> object;  // static and trigger colliders have their own
    int body = -1;             // the body it moves with
    bool inBodyShape = false;  // part of that body's shape (solid) rather than following it
    bool dirty = false;
    bool trigger = false;
    bool terrain = false;
    int layer = 0;
    Vector3 scale{1.0f, 1.0f, 1.0f};  // what the shape was built for
    Vector3 position{};               // the pose last given to the own object
    Quaternion rotation{};
    const TerrainData* terrainData = nullptr;
    std::uint64_t terrainVersion = 0;
    int dense = -1;  // index in ownObjects_ while it has its own object
    BehaviourList listeners;  // of the collider's object
  };
  struct BodyRecord {
    Rigidbody* component = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<int> attached;  // solid colliders of its shape and triggers following it
    bool dirty = false;
    bool inWorld = false;
    int layer = 0;
    Vector3 position{};  // the pose last read from or written to the transform
    Quaternion rotation{};
    Vector3 velocityBeforeStep{};
    bool followsAgent = false;  // this step: a dynamic body whose object a navigation agent moves
    int dense = -1;
    BehaviourList listeners;  // of the body's object
  };

  // Flush and its parts.
  void Flush();
  void DetachCollider(int slot);
  void AttachCollider(int slot);
  int FindBodyFor(const Collider& collider) const;
  void MarkBodyDirty(int body);
  void RebuildBody(int body);
  void TakeBodyOut(int body);
  void AddOwnObject(int slot);
  void RemoveOwnObject(int slot);
  void MarkColliderDirty(int slot);

  // Step parts.
  void SyncIn();
  void CheckBody(int body);
  void CheckOwnObject(int slot);
  void SyncBodyPose(int body);
  void SyncOwnObjectPose(int slot);
  void WriteBack();
  void CollectContacts();
  // A collider in a report: its slot while it is still in the physics, else -1. A callback may
  // free the slot and hand it to a new collider, so each use checks the serial again.
  struct Participant {
    Collider* collider;
    int slot;
    std::uint32_t serial;
  };
  // The participant's slot while that slot still holds it, else -1.
  int CurrentSlot(const Participant& participant) const;
  void Report();
  Participant Resolve(ObjectId id, int slot, std::uint32_t serial) const;
  void ReportTrigger(ContactPhase phase, Participant low, Participant high);
  void ReportCollision(ContactPhase phase, Participant low, Participant high, std::span<const PairContact> contacts);
  // Calls `call` on the behaviours of the participant's object and of its body's object, while
  // both colliders of the pair still exist.
  template <typename Call>
  void Deliver(const Participant& self, ObjectId a, ObjectId b, const char* step, Call&& call);
  std::span<Behaviour* const> Snapshot(std::span<Behaviour* const> behaviours);
  void RunParticles(float dt);
  Vector3 VelocityBeforeStep(const Participant& participant) const;

  bool TerrainSolidAt(const ColliderRecord& record, Vector3 center, float radius) const;
  const BodyRecord* BodyOf(const Collider& collider) const;
  int GroupOf(int layer) const { return static_cast<int>(1u << layer); }
  int MaskOf(int layer) const { return static_cast<int>(layers_.CollisionMask(layer)); }

  LayerSettings layers_;
  // Declared before the world that refers to them, so they outlive it.
  CollisionFilter filter_;
  btEmptyShape emptyShape_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<ColliderRecord> colliders_;
  std::vector<int> freeColliders_;
  std::vector<BodyRecord> bodies_;
  std::vector<int> freeBodies_;
  std::vector<int> denseBodies_;
  std::vector<int> ownObjects_;
  std::vector<int> terrainSlots_;
  std::vector<int> dirtyColliders_;
  std::vector<int> dirtyBodies_;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<ObjectId> particleIds_;
  std::vector<ObjectId> particleHits_;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t queryStamp_ = 0;
  std::vector<std::uint32_t> seenInQuery_;

  ContactTracker contacts_;
  std::vector<PairContact> scratchContacts_;
  std::vector<Collider*> scratchFound_;
  std::vector<Behaviour*> callScratch_;
  // For objects the physics keeps no record of; step 0 makes it look again every time.
  BehaviourList looseList_;
  std::uint64_t stepCount_ = 1;
};

}  // namespace engine
