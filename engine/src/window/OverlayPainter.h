#pragma once

#include "DrawListWriter.h"
#include "TextureLibrary.h"
#include "engine/gui/GuiCall.h"

namespace engine {

// Paints what a GUI pass recorded, in call order: boxes and buttons with their style's
// background and text, textures through their material.
class OverlayPainter {
 public:
  static constexpr float kDefaultFontSize = 16.0f;

  OverlayPainter(DrawListWriter& out, TextureLibrary& textures) : out_(out), textures_(textures) {}

  void Paint(const GuiPass& pass);

 private:
  void PaintStyled(const GuiCall& call, const GUIStyleState& state);
  void PaintTexture(const GuiCall& call);

  DrawListWriter& out_;
  TextureLibrary& textures_;
};

}  // namespace engine
