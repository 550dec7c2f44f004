#pragma once
// The arena's square as the spawner and the terrain generator both measure it: a corner at the
// terrain object's position and one side, taken from its terrain or else its mesh's bounds.

#include "engine/core/GameObject.h"

namespace game::TerrainSquare {

// The terrain data's width, else twice the mesh renderer's x extent, else 0.
float MeasureSide(const engine::GameObject& terrainObject);

// The terrain's sampled height at (x, z), or the object's own height when it carries no terrain.
float GroundHeight(const engine::GameObject& terrainObject, float x, float z);

}  // namespace game::TerrainSquare
