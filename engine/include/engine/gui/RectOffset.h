#pragma once
// Space kept inside a rectangle's edges, in pixels: GUI style padding and layout group padding.

#include "engine/core/TypeRegistry.h"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;

  static void Fields(FieldList<RectOffset>& list) {
    list.Add("left", &RectOffset::left).Add("right", &RectOffset::right).Add("top", &RectOffset::top).Add("bottom", &RectOffset::bottom);
  }
};

}  // namespace engine
