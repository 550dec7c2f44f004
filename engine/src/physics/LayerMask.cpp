/*
 * Translates between layer names and bit masks with the LayerSettings for the current World's
 * assets directory, so a World must be current for name lookups. Masks load from JSON as a number
 * or as a list of names.
 */
#include "engine/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/physics/LayerSettings.h"

namespace engine {
namespace {

const LayerSettings& CurrentLayers() { return LayerSettings::ForAssets(World::Current().assetsDir()); }

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) { return CurrentLayers().NameToLayer(layerName); }

std::string LayerMask::LayerToName(int layer) { return CurrentLayers().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  const LayerSettings& layers = CurrentLayers();
  std::uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    const int layer = layers.NameToLayer(name);
    // Names without a layer are skipped silently here, whereas Read reports them. Layers 0 and 3
    // give 1 + 8 = 9.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& v, LoadContext& ctx) {
  if (!j.is_array()) {
    // Anything but a list goes to the int codec, with no layer lookup.
    FieldCodec<int>::Read(j, v.value, ctx);
    return;
  }
  const LayerSettings& layers = CurrentLayers();
  std::uint32_t mask = 0;
  for (const Json& name : j) {
    if (!name.is_string()) ctx.Fail("a layer mask is a number or a list of layer names");
    const int layer = layers.NameToLayer(name.get<std::string>());
    if (layer < 0) ctx.Fail("no layer is named '" + name.get<std::string>() + "'");
    // The shift is unsigned so that layer 31 is well defined; a repeated name just sets its bit
    // again.
    mask |= 1u << layer;
  }
  v.value = static_cast<int>(mask);
}

}  // namespace engine
