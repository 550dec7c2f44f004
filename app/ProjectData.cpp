#include "ProjectData.h"

#include "engine/physics/LayerSettings.h"
#include "engine/services/Localization.h"

namespace arena {

ProjectData ProjectData::Read(const std::filesystem::path& assetsDir) {
  // The layers are read once per folder and kept; physics and layer masks use the same copy.
  (void)engine::LayerSettings::ForAssets(assetsDir);
  ProjectData data;
  data.physics = PhysicsSettings::Read(assetsDir);
  data.adNetwork = engine::AdNetworkSettings::Read(assetsDir / engine::AdNetworkSettings::kFile);
  engine::Localization::Instance().LoadFolder(assetsDir / engine::Localization::kFolder);
  return data;
}

}  // namespace arena
