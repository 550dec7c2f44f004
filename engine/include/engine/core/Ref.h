#pragma once
// A handle that compares as absent once its object is destroyed. Reaching through an absent handle
// (->, *) throws MissingReferenceError naming T; get(), the bool test and the comparisons never throw.

#include <cstddef>
#include <type_traits>

#include "engine/core/MissingReferenceError.h"
#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: absent handle reads naturally as nullptr
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT: implicit like a pointer
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT

  // The object, or null when absent or destroyed. Do not keep the pointer past the frame.
  T* get() const { return id_.generation == 0 ? nullptr : static_cast<T*>(Object::Find(id_)); }
  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  // Downcast with a type check; absent when the object is not a U.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T& Require() const {
    T* object = get();
    if (object == nullptr) MissingReferenceError::Throw(typeid(T));
    return *object;
  }

  ObjectId id_;
};

}  // namespace engine
