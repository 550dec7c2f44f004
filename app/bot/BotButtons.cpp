/*
 * Takes a snapshot of the pressable buttons at construction and answers lookups from it. It holds
 * plain pointers and does not refresh, so build a new one after the world has changed.
 */
#include "bot/BotButtons.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace arena {

BotButtons::BotButtons(engine::World& world) {
  world.ForEachObject([this](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const auto* button = object.GetComponent<engine::Button>();
    if (button != nullptr && button->IsInteractable()) pressable_.push_back(&object);
  });
}

engine::GameObject* BotButtons::Named(std::string_view name) const {
  for (engine::GameObject* object : pressable_) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

std::vector<engine::GameObject*> BotButtons::Under(std::string_view panel) const {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* object : pressable_) {
    // Starts at the parent, so a button bearing the panel's name does not match itself; the break
    // keeps nested panels of one name from adding it twice.
    for (const engine::Transform* up = object->transform().parent(); up != nullptr; up = up->parent()) {
      if (up->gameObject().name() == panel) {
        found.push_back(object);
        break;
      }
    }
  }
  return found;
}

}  // namespace arena
