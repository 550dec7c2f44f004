#include "engine/services/AdNetworkSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"

namespace engine {

AdNetworkSettings AdNetworkSettings::Read(const std::filesystem::path& file) {
  AdNetworkSettings settings;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return settings;
  const std::string label = file.filename().string();
  const Json document = SceneLoader::ReadJsonFile(file, label);
  LoadContext ctx(label);
  FieldCodec<AdNetworkSettings>::Read(document, settings, ctx);
  for (const float seconds : {settings.initDelaySeconds, settings.loadDelaySeconds, settings.adSeconds}) {
    // A NaN delay would never come due and leave the game waiting for an event.
    if (!std::isfinite(seconds) || seconds < 0.0f) ctx.Fail("delays are finite seconds, 0 or more");
  }
  return settings;
}

}  // namespace engine
