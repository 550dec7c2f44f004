#pragma once
// Ties a set of footstep sounds to a surface: a ground object's tag, or a terrain texture layer.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/terrain/TerrainLayer.h"

namespace game {

struct SurfaceAudioData {
  std::string surfaceTag;
  std::vector<std::shared_ptr<engine::AudioClip>> footstepSounds;
  std::shared_ptr<engine::TerrainLayer> terrainLayer;

  static void Fields(engine::FieldList<SurfaceAudioData>& list);
};

}  // namespace game
