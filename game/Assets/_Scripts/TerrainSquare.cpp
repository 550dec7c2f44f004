/*
 * Both functions look for a Terrain component first and fall back to something simpler, so a flat
 * mesh can serve as an arena too.
 */
#include "_Scripts/TerrainSquare.h"

#include "engine/rendering/MeshRenderer.h"
#include "engine/terrain/Terrain.h"

namespace game::TerrainSquare {

float MeasureSide(const engine::GameObject& terrainObject) {
  if (const engine::Terrain* terrain = terrainObject.GetComponent<engine::Terrain>()) {
    // A Terrain without data ends the search with 0; the mesh renderer is not tried.
    return terrain->terrainData() ? terrain->terrainData()->size().x : 0.0f;
  }
  if (const engine::MeshRenderer* renderer = terrainObject.GetComponent<engine::MeshRenderer>()) {
    // Extents are half sizes: an x extent of 25 gives a side of 50.
    return renderer->bounds().extents.x * 2.0f;
  }
  return 0.0f;
}

float GroundHeight(const engine::GameObject& terrainObject, float x, float z) {
  if (const engine::Terrain* terrain = terrainObject.GetComponent<engine::Terrain>()) {
    return terrain->SampleHeight({x, 0.0f, z});
  }
  return terrainObject.transform().position().y;
}

}  // namespace game::TerrainSquare
