#include "_Scripts/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Global();
}

}  // namespace game
