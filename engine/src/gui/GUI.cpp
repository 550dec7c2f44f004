/*
 * Immediate-mode GUI calls that work only while a GUI pass is running. Each one fetches the
 * running recorder, packs its arguments into a GuiCall and records it; a button also reads the
 * pass's current event and returns whether this very pass clicked it. The recorder's hotControl_
 * carries a press from the mouse-down pass over to the later mouse-up pass.
 */
#include "engine/gui/GUI.h"

#include <stdexcept>

#include "engine/gui/GuiRecorder.h"

namespace engine {
namespace {

GuiCall Call(GuiCallKind kind, Rect rect, const std::string& text, const GUIStyle& style) {
  GuiCall call;
  call.kind = kind;
  call.rect = rect;
  call.text = text;
  call.style = style;
  return call;
}

}  // namespace

GuiRecorder& GUI::Running(const char* call) {
  GuiRecorder* recorder = GuiRecorder::running();
  if (recorder == nullptr) throw std::logic_error(std::string("GUI.") + call + " was called outside a GUI pass.");
  return *recorder;
}

void GUI::Box(Rect position, const std::string& text, const GUIStyle& style) {
  Running("Box").Record(Call(GuiCallKind::Box, position, text, style));
}

bool GUI::Button(Rect position, const std::string& text, const GUIStyle& style) {
  GuiRecorder& recorder = Running("Button");
  // The id counter restarts with each pass, so buttons must be issued in the same order in each
  // pass; otherwise a press begun on one button would be finished by another.
  const int id = recorder.NextControlId();
  Event& event = recorder.event();
  bool clicked = false;
  switch (event.type()) {
    case EventType::MouseDown:
      if (position.Contains(event.mousePosition())) {
        recorder.hotControl_ = id;
        event.Use();
      }
      break;
    case EventType::MouseUp:
      // Only the button that took the press reacts to the release. Letting go outside its
      // rectangle still uses the event and frees hotControl_, but returns false.
      if (recorder.hotControl_ == id) {
        recorder.hotControl_ = 0;
        event.Use();
        clicked = position.Contains(event.mousePosition());
      }
      break;
    case EventType::MouseDrag:
      if (recorder.hotControl_ == id) event.Use();
      break;
    case EventType::Repaint:
    case EventType::Used:
      break;
  }
  GuiCall call = Call(GuiCallKind::Button, position, text, style);
  // Read after the switch, so a press or release handled in this pass already shows.
  call.pressed = recorder.hotControl_ == id;
  call.clicked = clicked;
  recorder.Record(std::move(call));
  return clicked;
}

void GUI::DrawTexture(Rect position, const std::shared_ptr<Texture2D>& texture,
                      const std::shared_ptr<GUIMaterial>& material) {
  GuiRecorder& recorder = Running("DrawTexture");
  if (texture == nullptr) throw std::invalid_argument("GUI.DrawTexture needs a texture.");
  GuiCall call = Call(GuiCallKind::DrawTexture, position, {}, GUIStyle{});
  call.texture = texture;
  call.material = material;
  // A null material is allowed and leaves materialFloats at its default.
  if (material != nullptr) call.materialFloats = material->floats();
  recorder.Record(std::move(call));
}

}  // namespace engine
