#include "engine/ui/ExecuteEvents.h"

#include <string>

#include "engine/console/Debug.h"

namespace engine {

GameObject* ExecuteEvents::Parent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

bool ExecuteEvents::TakesEvents(const Component& component) {
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

void ExecuteEvents::LogFailure(const Component& component, std::string_view step, std::exception_ptr error) {
  Debug::LogException(
      "Exception in " + component.typeName() + "." + std::string(step) + " on '" + component.name() + "'", error);
}

}  // namespace engine
