#pragma once
// How a GUI box or button looks: font, size, padding, alignment, wrapping, and per state a text
// colour and a background. Styles are shared and mutable: every element holding the same style
// object draws with its latest values. A default-constructed style is the empty style: no
// background, default font and size, black text.

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/gui/Font.h"
#include "engine/gui/RectOffset.h"
#include "engine/gui/TextAnchor.h"
#include "engine/gui/Texture2D.h"
#include "engine/math/Color.h"

namespace engine {

struct GUIStyleState {
  std::shared_ptr<Texture2D> background;
  Color textColor = Color::black();

  bool operator==(const GUIStyleState&) const = default;

  static void Fields(FieldList<GUIStyleState>& list) {
    list.Add("background", &GUIStyleState::background).Add("textColor", &GUIStyleState::textColor);
  }
};

struct GUIStyle {
  std::shared_ptr<Font> font;  // null: the window's default font
  int fontSize = 0;            // 0: the font's own size
  RectOffset padding;
  // The edges of the background picture, in its pixels, that keep their size when it is stretched
  // (rounded corners and outlines stay crisp); none stretches the whole picture.
  RectOffset border;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  GUIStyleState normal;
  GUIStyleState hover;   // under the mouse
  GUIStyleState active;  // a button being pressed

  bool operator==(const GUIStyle&) const = default;

  static void Fields(FieldList<GUIStyle>& list) {
    list.Add("font", &GUIStyle::font)
        .Add("fontSize", &GUIStyle::fontSize)
        .Add("padding", &GUIStyle::padding)
        .Add("border", &GUIStyle::border)
        .Add("alignment", &GUIStyle::alignment)
        .Add("wordWrap", &GUIStyle::wordWrap)
        .Add("normal", &GUIStyle::normal)
        .Add("hover", &GUIStyle::hover)
        .Add("active", &GUIStyle::active);
  }
};

}  // namespace engine
