#pragma once

#include <imgui.h>

#include <string_view>
#include <vector>

#include "FontLibrary.h"
#include "Gl.h"
#include "engine/gui/RectOffset.h"
#include "engine/gui/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// Writes shapes, pictures and text into one Dear ImGui draw list. Rectangles count pixels from
// the top-left corner of the screen, y downwards; texture coordinates have v = 0 at the top row.
// A texture of 0 paints the plain colour.
class DrawListWriter {
 public:
  DrawListWriter(ImDrawList& list, FontLibrary& fonts) : list_(list), fonts_(fonts) {}

  void Rectangle(Rect box, Color color);
  void Picture(Rect box, GLuint texture, Vector2 uvMin, Vector2 uvMax, Color color);
  // A picture of `pictureSize` pixels stretched over the box in nine parts: the corners keep
  // their size, the edges stretch along their length and the middle both ways. Borders wider
  // than the box shrink in proportion.
  void SlicedPicture(Rect box, GLuint texture, Vector2 pictureSize, const RectOffset& border, Color color);
  // The picture turned clockwise about the box's centre.
  void TurnedPicture(Rect box, float radians, GLuint texture, Color color);
  // A fan given in the box's unit square (y up), textured over the box from uvMin to uvMax.
  void Fan(Rect box, const std::vector<Vector2>& unitFan, GLuint texture, Vector2 uvMin, Vector2 uvMax, Color color);
  void Label(Rect box, std::string_view text, std::string_view family, float size, Color color, TextAnchor alignment,
             bool wrap);
  // A tick filling the box.
  void CheckMark(Rect box, Color color);

 private:
  ImDrawList& list_;
  FontLibrary& fonts_;
};

}  // namespace engine
