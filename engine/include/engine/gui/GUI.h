#pragma once
// The immediate-mode GUI: called from OnGUI during a GUI pass, each call draws at once (the
// recorder keeps it for the window) and a button answers whether it was clicked in this pass.
// A click is a mouse press and release both inside the button; the press takes the event, so
// controls called later in the same pass do not see it. Calls outside a pass are a logic error.

#include <memory>
#include <string>

#include "engine/gui/GUIMaterial.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {

class GuiRecorder;

class GUI {
 public:
  // Rectangles count pixels from the top-left corner of the screen, y downwards.
  static void Box(Rect position, const std::string& text, const GUIStyle& style);
  static bool Button(Rect position, const std::string& text, const GUIStyle& style);
  // A null material draws the texture as it is. A null texture is an argument error.
  static void DrawTexture(Rect position, const std::shared_ptr<Texture2D>& texture,
                          const std::shared_ptr<GUIMaterial>& material = nullptr);

 private:
  static GuiRecorder& Running(const char* call);
};

}  // namespace engine
