/*
 * Loads the physics settings through the engine's JSON reader and field codec, starting from the
 * defaults.
 */
#include "PhysicsSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneLoader.h"

namespace arena {

PhysicsSettings PhysicsSettings::Read(const std::filesystem::path& assetsDir) {
  PhysicsSettings settings;
  const std::filesystem::path file = assetsDir / kFile;
  std::error_code ec;
  // The error_code form does not throw, so a path that cannot be examined also yields the
  // defaults.
  if (!std::filesystem::is_regular_file(file, ec)) return settings;
  const std::string label(kFile);
  const nlohmann::json document = engine::SceneLoader::ReadJsonFile(file, label);
  engine::LoadContext ctx(label);
  engine::FieldCodec<PhysicsSettings>::Read(document, settings, ctx);
  return settings;
}

}  // namespace arena
