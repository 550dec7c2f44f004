/*
 * Describes one touch as seen from one side. The contacts are copied in, so the caller's span may
 * end after construction, but the other collider is held by pointer and must outlive any use of it
 * here.
 */
#include "engine/physics/Collision.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider& other, Rigidbody* otherBody, Vector3 relativeVelocity,
                     std::span<const ContactPoint> contacts)
    : other_(&other), otherBody_(otherBody), relativeVelocity_(relativeVelocity) {
  // Cut to the room in points_ before copying; contacts past kMaxContacts are dropped and the
  // first ones stay.
  count_ = static_cast<int>(std::min<std::size_t>(contacts.size(), kMaxContacts));
  std::copy_n(contacts.begin(), count_, points_.begin());
}

GameObject& Collision::gameObject() const { return other_->gameObject(); }

Transform& Collision::transform() const { return other_->transform(); }

const ContactPoint& Collision::GetContact(int index) const {
  if (index < 0 || index >= count_) {
    throw std::out_of_range("Contact " + std::to_string(index) + " of a collision with " + std::to_string(count_) +
                            " contacts.");
  }
  return points_[static_cast<std::size_t>(index)];
}

}  // namespace engine
