/*
 * Finds the body and transform of a ray hit through its collider; without one, both are null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider_ != nullptr ? collider_->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider_ != nullptr ? &collider_->transform() : nullptr; }

}  // namespace engine
