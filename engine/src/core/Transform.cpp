/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call, with no cache to keep in step. World setters convert through
 * the parent's inverse and store local values. SetParent keeps both ends of the link in step and
 * passes scene and activity changes on.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// An axis scaled to zero cannot be undone, so it yields 0 instead of infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 s) {
  return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}

}  // namespace

Vector3 Transform::position() const {
  return parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ == nullptr ? p : parent_->InverseTransformPoint(p);
}

Quaternion Transform::rotation() const {
  return parent_ == nullptr ? localRotation_ : parent_->rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  q = q.normalized();
  // World rotation is parent times local, so the parent's inverse goes on the left; swapping the
  // factors gives a different rotation.
  localRotation_ = parent_ == nullptr ? q : (Quaternion::Inverse(parent_->rotation()) * q).normalized();
}

Vector3 Transform::lossyScale() const {
  return parent_ == nullptr ? localScale_ : Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse order. At x 1 with scale 2 and no rotation, local x 3 maps to
  // 7, and (7 - 1) / 2 gives 3 back.
  return SafeDivide(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? rotation() * translation : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // A delta on the right turns about the object's own axes, on the left about the world's.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 direction = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // World values depend on the old parent, so they are read before the link is cut.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    localScale_ = parent_ == nullptr ? worldScale : SafeDivide(worldScale, parent_->lossyScale());
  }
  GameObject& object = gameObject();
  // Objects still being built by the loader have no scene yet; they join one as a batch.
  if (parent_ != nullptr && object.scene() != nullptr && parent_->gameObject().scene() != nullptr &&
      object.scene() != parent_->gameObject().scene()) {
    World::Current().OnReparented(object);
  }
  // An object without a parent counts as having an active one.
  object.RefreshActiveInHierarchy(parent_ == nullptr || parent_->gameObject().activeInHierarchy());
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

// For "a/b/c" the head is "a" and the child searches for "b/c". If one child named "a" lacks the
// rest, the next child of that name is tried.
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace engine
