#pragma once

#include "DrawListWriter.h"
#include "TextureLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"

namespace engine {

class Graphic;
class Image;
class Text;

// Paints the widgets of every active root canvas, lower sorting orders first, and within a
// canvas in hierarchy order, each object's outline behind its graphic. Painting only: the
// widgets take their input through the event system.
class WidgetPainter {
 public:
  WidgetPainter(DrawListWriter& out, TextureLibrary& textures, float screenHeight)
      : out_(out), textures_(textures), screenHeight_(screenHeight) {}

  void PaintAll();

 private:
  void PaintTree(const GameObject& object);
  void PaintObject(const GameObject& object);
  void PaintImage(const Image& image, Rect box, Color color);
  void PaintText(const Text& text, Rect box, Color color);
  void PaintGraphic(const Graphic& graphic, Rect box, Color color);
  // A widget rectangle (bottom-left origin) as the draw list counts it.
  Rect ToDrawList(Rect screen) const { return {screen.x, screenHeight_ - screen.yMax(), screen.width, screen.height}; }

  DrawListWriter& out_;
  TextureLibrary& textures_;
  float screenHeight_;
};

}  // namespace engine
