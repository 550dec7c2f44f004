#pragma once
// The project's layer names and which layers collide, read from ProjectSettings/Layers.json
// under the assets folder (the format is in engine/src/physics/README.md).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LayerSettings {
 public:
  static constexpr int kLayerCount = 32;

  // The built-in names (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"),
  // every layer colliding with every other.
  LayerSettings();

  // The settings of an assets folder, read once per folder; the built-in ones when the folder
  // has no layer file. A file that does not parse is a SceneLoadError naming it.
  static const LayerSettings& ForAssets(const std::filesystem::path& assetsDir);
  // Throws SceneLoadError, naming `label`, for unknown keys, more than 32 layers, a repeated
  // name or a pair naming an unknown layer.
  static LayerSettings Parse(const nlohmann::json& document, const std::string& label);

  // -1 when no layer has the name.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed layer or a number outside 0 to 31.
  std::string LayerToName(int layer) const;
  // Bit b is set when layer `layer` collides with layer b.
  std::uint32_t CollisionMask(int layer) const { return collides_[static_cast<std::size_t>(layer)]; }
  bool Collide(int a, int b) const { return (CollisionMask(a) >> b & 1u) != 0; }

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> collides_;
};

}  // namespace engine
