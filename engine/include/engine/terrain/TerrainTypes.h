#pragma once

namespace engine {

// Registers the terrain component and its assets with the type registry; safe to call again.
void RegisterTerrainTypes();

}  // namespace engine
