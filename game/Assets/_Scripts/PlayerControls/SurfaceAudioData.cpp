/*
 * Registers each member of a surface entry by name, so the type system can reach it.
 */
#include "_Scripts/PlayerControls/SurfaceAudioData.h"

namespace game {

void SurfaceAudioData::Fields(engine::FieldList<SurfaceAudioData>& list) {
  list.Add("surfaceTag", &SurfaceAudioData::surfaceTag)
      .Add("footstepSounds", &SurfaceAudioData::footstepSounds)
      .Add("terrainLayer", &SurfaceAudioData::terrainLayer);
}

}  // namespace game
