// The reports of a step: touching pairs from Bullet's contact manifolds, their comparison with
// the previous step, the trigger and collision callbacks, and the particle systems.

#include <algorithm>
#include <optional>

#include "BehaviourCalls.h"
#include "BulletMath.h"
#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet keeps contact points a little apart as well as overlapping ones; closer than this
// counts as touching, so resting bodies do not flicker between touching and not.
constexpr float kTouchingDistance = 0.01f;

// Tells whether the object still exists, not whether it is enabled.
bool Alive(ObjectId id) { return Object::Find(id) != nullptr; }

// The callback's name, handed to CallEach along with the call. These are string literals, so the
// pointer stays valid for the whole run.
const char* TriggerStep(ContactPhase phase) {
  switch (phase) {
    case ContactPhase::Enter:
      return "OnTriggerEnter";
    case ContactPhase::Stay:
      return "OnTriggerStay";
    case ContactPhase::Exit:
      break;
  }
  return "OnTriggerExit";
}

const char* CollisionStep(ContactPhase phase) {
  switch (phase) {
    case ContactPhase::Enter:
      return "OnCollisionEnter";
    case ContactPhase::Stay:
      return "OnCollisionStay";
    case ContactPhase::Exit:
      break;
  }
  return "OnCollisionExit";
}

}  // namespace

// Hands the tracker this step's touching pairs, from which Report later derives enter, stay and
// exit. Ids and serials go along with the slots, because callbacks can free or reuse a slot before
// its pair is reported.
void PhysicsWorldImpl::CollectContacts() {
  contacts_.Begin();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
    scratchContacts_.clear();
    int first = -1;
    for (int k = 0; k < manifold.getNumContacts(); ++k) {
      const btManifoldPoint& point = manifold.getContactPoint(k);
      // A gap of 0.005 still counts as touching, one of 0.02 does not. A manifold whose points are
      // all too far apart adds no pair.
      if (point.getDistance() > kTouchingDistance) continue;
      if (first < 0) first = k;
      scratchContacts_.push_back({FromBullet(point.getPositionWorldOnA()), FromBullet(point.getPositionWorldOnB()),
                                  FromBullet(point.m_normalWorldOnB), point.getDistance()});
    }
    if (first < 0) continue;
    // The first touching point names the child on each side, and all the points gathered from this
    // manifold go to that one pair.
    const btManifoldPoint& point = manifold.getContactPoint(first);
    const int slotA = SlotOf(*manifold.getBody0(), point.m_index0);
    const int slotB = SlotOf(*manifold.getBody1(), point.m_index1);
    if (slotA < 0 || slotB < 0) continue;
    const ColliderRecord& a = colliders_[static_cast<std::size_t>(slotA)];
    const ColliderRecord& b = colliders_[static_cast<std::size_t>(slotB)];
    if (a.component == nullptr || b.component == nullptr) continue;
    // The pair is a trigger pair as soon as one side is a trigger, so it leads to trigger
    // callbacks and not collision callbacks.
    contacts_.Add({a.serial, a.component->id(), slotA}, {b.serial, b.component->id(), slotB}, a.trigger || b.trigger,
                  scratchContacts_);
  }
}

// Slot, serial and id must all agree before the record is used. If slot 4 was freed and given to a
// new collider, its serial differs, and the old collider is looked up by id instead. The result
// then has slot -1, and a null collider if it was destroyed.
PhysicsWorldImpl::Participant PhysicsWorldImpl::Resolve(ObjectId id, int slot, std::uint32_t serial) const {
  const ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  if (record.component != nullptr && record.serial == serial && record.component->id() == id) {
    return {record.component, slot, serial};
  }
  // Out of the physics since (disabled, say): it may still exist. The id's generation
  // guarantees that whatever it finds is that collider.
  return {static_cast<Collider*>(Object::Find(id)), -1, serial};
}

// Has to be asked again after callbacks have run, since a slot that was right before them may be
// free or hold another collider by now.
int PhysicsWorldImpl::CurrentSlot(const Participant& participant) const {
  if (participant.slot < 0) return -1;
  const ColliderRecord& record = colliders_[static_cast<std::size_t>(participant.slot)];
  return record.component == participant.collider && record.serial == participant.serial ? participant.slot : -1;
}

void PhysicsWorldImpl::Report() {
  for (const PairEvent& event : contacts_.Compare()) {
    const TouchingPair& pair = *event.pair;
    // Resolved one event at a time, because the callbacks of an earlier event may have removed or
    // destroyed the colliders of this one.
    const Participant low = Resolve(pair.low, pair.lowSlot, ContactTracker::LowSerial(pair));
    const Participant high = Resolve(pair.high, pair.highSlot, ContactTracker::HighSerial(pair));
    if (low.collider == nullptr || high.collider == nullptr) continue;
    if (pair.trigger) {
      ReportTrigger(event.phase, low, high);
    } else {
      ReportCollision(event.phase, low, high, contacts_.Contacts(event));
    }
  }
}

// The span points into the one shared scratch list, so it holds only until the next Snapshot; each
// caller finishes its CallEach before taking another.
std::span<Behaviour* const> PhysicsWorldImpl::Snapshot(std::span<Behaviour* const> behaviours) {
  // Copied, because a callback may add colliders and so move the records holding the lists.
  callScratch_.assign(behaviours.begin(), behaviours.end());
  return callScratch_;
}

// The collider's own object hears first, then the object of the body it moves with. For a collider
// on a child of the body's object both are called; when collider and body share an object, `body`
// stays -1 and its behaviours are called just once. A collider no longer in the physics reaches
// only its own object.
template <typename Call>
void PhysicsWorldImpl::Deliver(const Participant& self, ObjectId a, ObjectId b, const char* step, Call&& call) {
  GameObject& own = self.collider->gameObject();
  int body = -1;
  ObjectId bodyId{};
  if (const int slot = CurrentSlot(self); slot >= 0) {
    ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
    if (record.body >= 0) {
      const Rigidbody& moving = *bodies_[static_cast<std::size_t>(record.body)].component;
      if (&moving.gameObject() != &own) {
        body = record.body;
        // The id is kept besides the index, because the first round of callbacks can remove the
        // body or move the records; the body is looked up afresh afterwards.
        bodyId = moving.id();
      }
    }
    CallEach(Snapshot(record.listeners.Of(own, stepCount_)), step, call);
  } else {
    CallEach(Snapshot(looseList_.Of(own, 0)), step, call);
  }
  if (body < 0 || !Alive(a) || !Alive(b)) return;
  BodyRecord& record = bodies_[static_cast<std::size_t>(body)];
  // The body may have gone away inside the callbacks, and its slot gone to another.
  if (record.component == nullptr || record.component->id() != bodyId) return;
  CallEach(Snapshot(record.listeners.Of(record.component->gameObject(), stepCount_)), step, call);
}

void PhysicsWorldImpl::ReportTrigger(ContactPhase phase, Participant low, Participant high) {
  const ObjectId a = low.collider->id();
  const ObjectId b = high.collider->id();
  const char* step = TriggerStep(phase);
  // Each side hears about the other.
  for (int side = 0; side < 2; ++side) {
    // The low side's callbacks may have destroyed either collider, and the second round needs
    // both.
    if (side == 1 && (!Alive(a) || !Alive(b))) return;
    const Participant& self = side == 0 ? low : high;
    Collider& other = *(side == 0 ? high : low).collider;
    Deliver(self, a, b, step, [&](Behaviour& behaviour) {
      if (phase == ContactPhase::Enter) {
        behaviour.OnTriggerEnter(other);
      } else if (phase == ContactPhase::Stay) {
        behaviour.OnTriggerStay(other);
      } else {
        behaviour.OnTriggerExit(other);
      }
    });
  }
}

void PhysicsWorldImpl::ReportCollision(ContactPhase phase, Participant low, Participant high,
                                       std::span<const PairContact> contacts) {
  const ObjectId a = low.collider->id();
  const ObjectId b = high.collider->id();
  const char* step = CollisionStep(phase);
  // Contacts beyond kMaxContacts are dropped, as the points go into an array of that fixed size.
  const std::size_t count = std::min<std::size_t>(contacts.size(), Collision::kMaxContacts);
  for (int side = 0; side < 2; ++side) {
    if (side == 1 && (!Alive(a) || !Alive(b))) return;
    const Participant& self = side == 0 ? low : high;
    const Participant& other = side == 0 ? high : low;
    // Made for the first behaviour that hears of it; most objects have none.
    std::optional<Collision> collision;
    auto made = [&]() -> Collision& {
      if (collision) return *collision;
      // The low side sees points on the high side's surface and the high side's normal.
      ContactPoint points[Collision::kMaxContacts];
      for (std::size_t i = 0; i < count; ++i) {
        const PairContact& c = contacts[i];
        // With the low collider resting on the high one, the normal out of the high side is (0, 1,
        // 0): the low side gets it as it is, the high side gets (0, -1, 0).
        points[i] = side == 0 ? ContactPoint(c.pointOnHigh, c.normalOutOfHigh, c.separation)
                              : ContactPoint(c.pointOnLow, -c.normalOutOfHigh, c.separation);
      }
      return collision.emplace(*other.collider, other.collider->attachedRigidbody(),
                               VelocityBeforeStep(other) - VelocityBeforeStep(self),
                               std::span<const ContactPoint>(points, count));
    };
    Deliver(self, a, b, step, [&](Behaviour& behaviour) {
      if (phase == ContactPhase::Enter) {
        behaviour.OnCollisionEnter(made());
      } else if (phase == ContactPhase::Stay) {
        behaviour.OnCollisionStay(made());
      } else {
        behaviour.OnCollisionExit(made());
      }
    });
  }
}

// Zero for a collider without a body, and for one that left the physics during the callbacks.
Vector3 PhysicsWorldImpl::VelocityBeforeStep(const Participant& participant) const {
  const int slot = CurrentSlot(participant);
  if (slot < 0) return Vector3::zero();
  const int body = colliders_[static_cast<std::size_t>(slot)].body;
  return body >= 0 ? bodies_[static_cast<std::size_t>(body)].velocityBeforeStep : Vector3::zero();
}

void PhysicsWorldImpl::RunParticles(float dt) {
  // A callback may switch systems on or off, which reorders the list: walk a copy of the ids.
  particleIds_.clear();
  for (ParticleSystem* system : particleSystems_) particleIds_.push_back(system->id());
  const Vector3 pull = gravity();
  for (ObjectId id : particleIds_) {
    auto* system = static_cast<ParticleSystem*>(Object::Find(id));
    // A system in the copied list may have been destroyed or taken out of this world by an earlier
    // system's callbacks.
    if (system == nullptr || system->physics_ != this) continue;
    particleHits_.clear();
    system->Advance(dt, pull, *this, particleHits_);
    const ObjectId own = system->gameObject().id();
    for (ObjectId hit : particleHits_) {
      // Looked up again for each hit, because the callbacks of the previous hit may have destroyed
      // either object.
      auto* ownObject = static_cast<GameObject*>(Object::Find(own));
      auto* hitObject = static_cast<GameObject*>(Object::Find(hit));
      if (ownObject == nullptr || hitObject == nullptr) break;
      CallEach(Snapshot(looseList_.Of(*ownObject, 0)), "OnParticleCollision",
               [&](Behaviour& behaviour) { behaviour.OnParticleCollision(*hitObject); });
      // The particle system's object hears first; the object it hit is called only if both
      // outlived those callbacks.
      if (!Alive(own) || !Alive(hit)) break;
      CallEach(Snapshot(looseList_.Of(*hitObject, 0)), "OnParticleCollision",
               [&](Behaviour& behaviour) { behaviour.OnParticleCollision(*ownObject); });
    }
  }
}

}  // namespace engine
