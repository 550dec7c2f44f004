#pragma once
// The project's physics choices: ProjectSettings/Physics.json under the assets folder, e.g.
// {"queriesHitTriggers": true}; absent keys keep their defaults, unknown keys are refused.

#include <filesystem>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace arena {

struct PhysicsSettings {
  static constexpr std::string_view kFile = "ProjectSettings/Physics.json";

  // Whether ray casts and overlap queries report trigger colliders when a query does not say.
  bool queriesHitTriggers = true;

  static void Fields(engine::FieldList<PhysicsSettings>& list) {
    list.Add("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
  }

  // Throws SceneLoadError naming the file when it is not valid settings; a missing file gives
  // the defaults.
  static PhysicsSettings Read(const std::filesystem::path& assetsDir);
};

}  // namespace arena
