#pragma once
// What a solid contact reports to each side: the other collider, its object and body, the
// relative velocity before the step, and up to four contact points (none in an exit report).
// Valid during the callback only.

#include <array>
#include <span>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
 public:
  ContactPoint() = default;
  ContactPoint(Vector3 point, Vector3 normal, float separation) : point_(point), normal_(normal), separation_(separation) {}

  // On the other collider's surface.
  Vector3 point() const { return point_; }
  // Unit, out of the other collider's surface.
  Vector3 normal() const { return normal_; }
  // Negative while the two overlap.
  float separation() const { return separation_; }

 private:
  Vector3 point_{};
  Vector3 normal_{};
  float separation_ = 0.0f;
};

struct Collision {
 public:
  static constexpr int kMaxContacts = 4;

  // Keeps the first kMaxContacts points.
  Collision(Collider& other, Rigidbody* otherBody, Vector3 relativeVelocity, std::span<const ContactPoint> contacts);

  Collider& collider() const { return *other_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  // Null when the other collider is static.
  Rigidbody* rigidbody() const { return otherBody_; }
  // The other side's velocity minus this side's.
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  int contactCount() const { return count_; }
  // Throws std::out_of_range past contactCount().
  const ContactPoint& GetContact(int index) const;
  std::span<const ContactPoint> contacts() const { return {points_.data(), static_cast<std::size_t>(count_)}; }

 private:
  Collider* other_;
  Rigidbody* otherBody_;
  Vector3 relativeVelocity_;
  std::array<ContactPoint, kMaxContacts> points_{};
  int count_ = 0;
};

}  // namespace engine
