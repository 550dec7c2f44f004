#pragma once

#include <imgui.h>

#include <string_view>
#include <vector>

#include "engine/gui/TextAnchor.h"
#include "engine/math/Rect.h"

namespace engine {

// Where each line of a text goes inside a box (pixels from the top-left corner, y downwards):
// lines break at '\n' and, when wrapping, between words that would run past the box's width.
struct TextLine {
  std::string_view text;
  Vector2 position;  // the line's top-left corner
  float width = 0.0f;
};

std::vector<TextLine> LayOutText(const ImFont& face, float size, std::string_view text, Rect box, TextAnchor alignment,
                                 bool wrap);

}  // namespace engine
