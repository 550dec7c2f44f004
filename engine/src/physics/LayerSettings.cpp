/*
 * Holds layer names and, for each layer, a bit mask of the layers it collides with, read from an
 * optional JSON file below the assets directory. ForAssets keeps one instance per directory and
 * builds it on first request, either through Parse or, when there is no file, from the
 * constructor's defaults. Parse must store the names before it reads the ignored pairs, because
 * those pairs are resolved with NameToLayer on the half-built settings.
 */
#include "engine/physics/LayerSettings.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& label, const std::string& message) {
  throw SceneLoadError(label + ": " + message);
}

int RequireLayer(const LayerSettings& settings, const Json& name, const std::string& label) {
  if (!name.is_string()) Fail(label, "\"ignoredCollisions\" holds pairs of layer names");
  const int layer = settings.NameToLayer(name.get<std::string>());
  if (layer < 0) Fail(label, "no layer is named '" + name.get<std::string>() + "'");
  return layer;
}

}  // namespace

LayerSettings::LayerSettings() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  // All bits are set, so every pair of layers collides until Parse clears bits.
  collides_.fill(~0u);
}

const LayerSettings& LayerSettings::ForAssets(const std::filesystem::path& assetsDir) {
  static std::map<std::filesystem::path, std::unique_ptr<LayerSettings>> cache;
  // If Parse throws, the entry stays null and the next call tries again.
  auto& entry = cache[assetsDir];
  if (!entry) {
    const std::filesystem::path file = assetsDir / "ProjectSettings" / "Layers.json";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      const std::string label = "ProjectSettings/Layers.json";
      entry = std::make_unique<LayerSettings>(Parse(SceneLoader::ReadJsonFile(file, label), label));
    } else {
      entry = std::make_unique<LayerSettings>();
    }
  }
  return *entry;
}

LayerSettings LayerSettings::Parse(const Json& document, const std::string& label) {
  if (!document.is_object()) Fail(label, "expected {\"layers\": [...], \"ignoredCollisions\": [[a, b], ...]}");
  LayerSettings settings;
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "layers" && it.key() != "ignoredCollisions") Fail(label, "unknown key '" + it.key() + "'");
  }
  if (document.contains("layers")) {
    const Json& layers = document["layers"];
    if (!layers.is_array() || layers.size() > kLayerCount) Fail(label, "\"layers\" is an array of up to 32 names");
    // A given list replaces the defaults completely: with ["Default", "Enemy"], slots 2 to 31
    // become unnamed and "Water" no longer resolves.
    settings.names_.fill({});
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (!layers[i].is_string()) Fail(label, "layer names are strings (\"\" for an unnamed layer)");
      const std::string name = layers[i].get<std::string>();
      // Slot i is filled only after this check, so a match is an earlier layer. Empty names may
      // repeat.
      if (!name.empty() && settings.NameToLayer(name) >= 0) Fail(label, "two layers are named '" + name + "'");
      settings.names_[i] = name;
    }
  }
  if (document.contains("ignoredCollisions")) {
    const Json& pairs = document["ignoredCollisions"];
    if (!pairs.is_array()) Fail(label, "\"ignoredCollisions\" holds pairs of layer names");
    for (const Json& pair : pairs) {
      if (!pair.is_array() || pair.size() != 2) Fail(label, "\"ignoredCollisions\" holds pairs of layer names");
      const int a = RequireLayer(settings, pair[0], label);
      const int b = RequireLayer(settings, pair[1], label);
      // Both masks change so that the relation stays symmetric. For layers 0 and 4, mask 0 loses
      // bit 4 and mask 4 loses bit 0.
      settings.collides_[static_cast<std::size_t>(a)] &= ~(1u << b);
      settings.collides_[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
  }
  return settings;
}

int LayerSettings::NameToLayer(std::string_view name) const {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerSettings::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names_[static_cast<std::size_t>(layer)];
}

}  // namespace engine
