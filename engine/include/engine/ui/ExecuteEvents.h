#pragma once
// Delivery of one pointer event to the components that handle it. A component takes events
// while it is enabled on an active object; an exception from a handler is logged with the
// component's name and delivery goes on, as for every engine callback.

#include <exception>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
 public:
  // The first object from `start` up through its parents with a handler of that kind, or null.
  template <typename Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr; object = Parent(*object)) {
      if (HasHandler<Handler>(*object)) return object;
    }
    return nullptr;
  }

  // Calls `call(handler)` on every handler of that kind on `target`; true when there was one.
  template <typename Handler, typename Call>
  static bool Execute(GameObject* target, std::string_view step, Call&& call) {
    if (target == nullptr) return false;
    bool handled = false;
    // A copy, so handlers may add or remove components.
    for (Component* component : target->GetComponents<Component>()) {
      auto* handler = dynamic_cast<Handler*>(component);
      if (handler == nullptr || !TakesEvents(*component)) continue;
      handled = true;
      Guarded(*component, step, [&] { call(*handler); });
    }
    return handled;
  }

  // Execute on the first handler of that kind from `start` upwards; returns that object.
  template <typename Handler, typename Call>
  static GameObject* ExecuteHierarchy(GameObject* start, std::string_view step, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, step, call);
    return target;
  }

 private:
  static GameObject* Parent(const GameObject& object);
  static bool TakesEvents(const Component& component);
  template <typename Handler>
  static bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
      if (dynamic_cast<Handler*>(component.get()) != nullptr && TakesEvents(*component)) return true;
    }
    return false;
  }
  template <typename Call>
  static void Guarded(Component& component, std::string_view step, Call&& call) {
    try {
      call();
    } catch (...) {
      LogFailure(component, step, std::current_exception());
    }
  }
  static void LogFailure(const Component& component, std::string_view step, std::exception_ptr error);
};

}  // namespace engine
