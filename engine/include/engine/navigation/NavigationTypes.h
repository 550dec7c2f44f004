#pragma once

namespace engine {

// Registers the agent and the surface with the type registry; safe to call again.
void RegisterNavigationTypes();

}  // namespace engine
