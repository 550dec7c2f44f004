#pragma once
// What the GUI was asked to draw, as a pass recorded it: the window paints the calls of the
// last Repaint pass, and tests read every pass.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Event.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {

enum class GuiCallKind { Box, Button, DrawTexture };

struct GuiCall {
  GuiCallKind kind = GuiCallKind::Box;
  // Pixels from the top-left corner of the screen, y downwards.
  Rect rect;
  std::string text;
  // The style's values at the call: later changes to the shared style do not reach it.
  GUIStyle style;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<GUIMaterial> material;
  // The material's parameters at the call.
  std::vector<GUIMaterial::FloatParameter> materialFloats;
  bool pressed = false;  // a button the mouse is holding down
  bool clicked = false;  // a button that reported a click in this pass
};

struct GuiPass {
  EventType type = EventType::Repaint;
  Vector2 mousePosition;
  std::vector<GuiCall> calls;
};

}  // namespace engine
