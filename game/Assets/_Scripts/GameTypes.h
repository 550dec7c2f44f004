#pragma once
// The game's components, registered under the names its scenes use.

namespace game {

// Registers every game component with the engine's type registry; safe to call again.
void RegisterGameTypes();

}  // namespace game
