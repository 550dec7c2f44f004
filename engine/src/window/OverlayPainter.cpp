/*
 * Turns the recorded calls of a GUI pass into entries of a draw list, with textures looked up in a
 * library that is shared by reference. Paint walks the calls in their order, so later calls come
 * later in the output, and sends each down one of two paths. A texture call becomes one turned
 * picture. Any other call first gets a style state from the mouse and the pressed flag, then a
 * sliced background and a label over it.
 */
#include "OverlayPainter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kRotationAngle = "_RotationAngle";

// The order of the tests is the priority: a pressed button shows active even when the mouse has
// left its rectangle. The reference points into the call's own style, so it holds only as long as
// the call does.
const GUIStyleState& StateOf(const GuiCall& call, Vector2 mouse) {
  const GUIStyle& style = call.style;
  if (call.kind != GuiCallKind::Button) return style.normal;
  if (call.pressed) return style.active;
  if (call.rect.Contains(mouse)) return style.hover;
  return style.normal;
}

}  // namespace

void OverlayPainter::Paint(const GuiPass& pass) {
  for (const GuiCall& call : pass.calls) {
    if (call.kind == GuiCallKind::DrawTexture) {
      PaintTexture(call);
    } else {
      PaintStyled(call, StateOf(call, pass.mousePosition));
    }
  }
}

void OverlayPainter::PaintStyled(const GuiCall& call, const GUIStyleState& state) {
  const GUIStyle& style = call.style;
  // A state without a picture of its own shows the normal one.
  const std::shared_ptr<Texture2D>& background = state.background ? state.background : style.normal.background;
  if (background) {
    // A background whose picture file is missing shows nothing rather than hide the text.
    if (const GLuint texture = textures_.Find(*background); texture != 0) {
      const Vector2 size{static_cast<float>(background->width()), static_cast<float>(background->height())};
      out_.SlicedPicture(call.rect, texture, size, style.border, Color::white());
    }
  }
  const RectOffset& p = style.padding;
  // Padding wider than the rectangle gives an empty box, not a negative one: a width of 20 with
  // horizontal padding of 24 becomes 0, not -4.
  const Rect inner{call.rect.x + static_cast<float>(p.left), call.rect.y + static_cast<float>(p.top),
                   std::max(0.0f, call.rect.width - static_cast<float>(p.horizontal())),
                   std::max(0.0f, call.rect.height - static_cast<float>(p.vertical()))};
  // The style's own size wins, then the font's, then the default; a fontSize of 0 or less counts
  // as not set.
  const float size = style.fontSize > 0 ? static_cast<float>(style.fontSize)
                     : style.font      ? static_cast<float>(style.font->size())
                                       : kDefaultFontSize;
  const std::string family = style.font ? style.font->family() : std::string();
  out_.Label(inner, call.text, family, size, state.textColor, style.alignment, style.wordWrap);
}

void OverlayPainter::PaintTexture(const GuiCall& call) {
  GLuint texture = textures_.Find(*call.texture);
  if (texture == 0) texture = textures_.RingStandIn();
  float angle = 0.0f;
  // The loop runs to the end, so the last parameter of that name wins; without one the picture
  // stays unturned.
  for (const GUIMaterial::FloatParameter& parameter : call.materialFloats) {
    if (parameter.name == kRotationAngle) angle = parameter.value;
  }
  out_.TurnedPicture(call.rect, angle, texture, Color::white());
}

}  // namespace engine
