#pragma once
// Every project data file a run depends on, read and checked before the first scene, so a
// damaged file stops the start with its name instead of going unnoticed until it is needed:
// ProjectSettings/Layers.json, ProjectSettings/Physics.json, the phrase tables under
// Localization/ and Services/AdNetworkSimulator.json. Scenes, templates and resources are
// checked when they load.

#include <filesystem>

#include "PhysicsSettings.h"
#include "engine/services/AdNetworkSettings.h"

namespace arena {

struct ProjectData {
  PhysicsSettings physics;
  engine::AdNetworkSettings adNetwork;

  // Also fills Localization::Instance() with the phrase tables. Throws SceneLoadError naming a
  // file that does not read; the tables are then left as they were.
  static ProjectData Read(const std::filesystem::path& assetsDir);
};

}  // namespace arena
