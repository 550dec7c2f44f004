/*
 * Support for event dispatch: finds an object's parent, decides whether a component may receive
 * events, and passes a handler's failure to the current world's callback reporting.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/World.h"

namespace engine {

GameObject* ExecuteEvents::Parent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

bool ExecuteEvents::TakesEvents(const Component& component) {
  // A Behaviour has its own enabled state; other components depend only on their object being
  // active.
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

void ExecuteEvents::LogFailure(const Component& component, std::string_view step, std::exception_ptr error) {
  World::Current().callbacks().Report(component, step, error);
}

}  // namespace engine
