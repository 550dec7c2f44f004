#pragma once
// A set of layers as a 32-bit mask (bit n for layer n). Scene data gives a mask as a number or
// as a list of layer names (["Ground", "Default"]), which are looked up in the project's layers
// when the data loads.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask reads as its number
  constexpr operator int() const { return value; }  // NOLINT

  // The current world's layer names. -1 for a name no layer has.
  static int NameToLayer(std::string_view layerName);
  static std::string LayerToName(int layer);
  // The mask of the named layers; names no layer has add nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const Json& j, LayerMask& v, LoadContext& ctx);
  static void Write(LayerMask v, Json& out, const SaveContext& ctx) { FieldCodec<int>::Write(v.value, out, ctx); }
};

}  // namespace engine
