#pragma once
// The buttons on screen now (active and interactable), found by the names scenes give them.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace arena {

class BotButtons {
 public:
  // What `world` shows now.
  explicit BotButtons(engine::World& world);

  // The pressable button of that name, or null.
  engine::GameObject* Named(std::string_view name) const;
  // The pressable buttons under the named panel, in scene order.
  std::vector<engine::GameObject*> Under(std::string_view panel) const;

 private:
  std::vector<engine::GameObject*> pressable_;
};

}  // namespace arena
