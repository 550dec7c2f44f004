#pragma once
// A text widget: a string drawn in a font, size, colour and alignment inside its rectangle.

#include <memory>
#include <string>

#include "engine/gui/Font.h"
#include "engine/gui/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  // Null draws in the window's default font.
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  static void Describe(TypeBuilder<Text>& type);

 private:
  std::string text_;
  int fontSize_ = 14;
  std::shared_ptr<Font> font_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
