/*
 * Walks the canvases' object trees and turns each visible widget into draw list calls. PaintAll
 * picks and sorts the root canvases, PaintTree descends through the hierarchy, and PaintObject
 * works out an object's box and colours. PaintGraphic then chooses between image and text, for the
 * outline copies as well as the widget itself. Later calls cover earlier ones, so the order of the
 * walk is the stacking order.
 */
#include "WidgetPainter.h"

#include <algorithm>

#include "FillGeometry.h"
#include "engine/core/ObjectApi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// How a widget that cannot be used looks: greyed and half transparent.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color kCheckMarkColor{0.2f, 0.2f, 0.2f, 1.0f};

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct SpriteArea {
  GLuint texture = 0;
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
};

// Without a sprite or its texture the area keeps texture 0 and the full 0 to 1 range. An empty
// sprite rectangle or texture size also keeps the full range, which avoids dividing by zero.
SpriteArea AreaOf(const Image& image, TextureLibrary& textures) {
  SpriteArea area;
  const Sprite* sprite = image.sprite().get();
  if (sprite == nullptr || !sprite->texture()) return area;
  const Texture2D& texture = *sprite->texture();
  area.texture = textures.Find(texture);
  const Rect r = sprite->rect();
  const auto w = static_cast<float>(texture.width());
  const auto h = static_cast<float>(texture.height());
  if (r.width > 0.0f && r.height > 0.0f && w > 0.0f && h > 0.0f) {
    // Sprite rectangles count from the picture's bottom-left; texture rows from its top.
    area.uvMin = {r.x / w, 1.0f - r.yMax() / h};
    // In a picture 100 high, a sprite at y = 0 and 25 high spans v from 0.75 to 1, the bottom
    // quarter.
    area.uvMax = {r.xMax() / w, 1.0f - r.y / h};
  }
  return area;
}

}  // namespace

void WidgetPainter::PaintAll() {
  std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
  // Nested canvases are dropped here because PaintTree reaches them through their root; keeping
  // them would paint them twice.
  std::erase_if(canvases, [](const Canvas* c) { return !c->IsActive() || !c->isRootCanvas(); });
  // A stable sort leaves canvases of equal order as they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (const Canvas* canvas : canvases) PaintTree(canvas->gameObject());
}

void WidgetPainter::PaintTree(const GameObject& object) {
  // An inactive object hides its whole subtree.
  if (!object.activeInHierarchy()) return;
  // A nested canvas that is switched off hides what it holds.
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) return;
  PaintObject(object);
  // Children come after their parent and so appear on top of it.
  for (const Transform* child : object.transform().children()) PaintTree(child->gameObject());
}

void WidgetPainter::PaintObject(const GameObject& object) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  // Ends only this object's painting; PaintTree still goes on to its children.
  if (graphic == nullptr || !graphic->IsActive()) return;
  const Rect box = ToDrawList(graphic->rectTransform().screenRect());
  Color tint = Color::white();
  // The tint reaches only the object that holds the Selectable, so a label on a child object keeps
  // its own colour.
  if (const Selectable* selectable = object.GetComponent<Selectable>(); selectable != nullptr && !selectable->interactable()) {
    tint = kDisabledTint;
  }
  const Color color = Times(graphic->color(), tint);
  if (const Outline* outline = object.GetComponent<Outline>(); outline != nullptr && outline->IsActive()) {
    Color effect = outline->effectColor();
    // The outline fades with its widget: an effect alpha of 0.5 on a widget at 0.5 is drawn at
    // 0.25.
    effect.a *= color.a;
    const Vector2 d = outline->effectDistance();
    // Four copies at the diagonals make the outline; y flips to the draw list's downward axis.
    for (const Vector2 offset : {Vector2{d.x, -d.y}, Vector2{d.x, d.y}, Vector2{-d.x, -d.y}, Vector2{-d.x, d.y}}) {
      PaintGraphic(*graphic, {box.x + offset.x, box.y + offset.y, box.width, box.height}, effect);
    }
  }
  PaintGraphic(*graphic, box, color);
  if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle != nullptr && toggle->IsActive() && toggle->isOn()) {
    // The mark is a square of 70% of the shorter side, at the left and centred vertically: a box
    // of 100 by 20 gets a 14 pixel mark, 3 pixels in from the left and top.
    const float side = std::min(box.width, box.height) * 0.7f;
    const float inset = (std::min(box.width, box.height) - side) / 2.0f;
    out_.CheckMark({box.x + inset, box.y + (box.height - side) / 2.0f, side, side}, Times(kCheckMarkColor, tint));
  }
}

// Graphics that are neither Image nor Text paint nothing.
void WidgetPainter::PaintGraphic(const Graphic& graphic, Rect box, Color color) {
  if (color.a <= 0.0f) return;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    PaintImage(*image, box, color);
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    PaintText(*text, box, color);
  }
}

void WidgetPainter::PaintImage(const Image& image, Rect box, Color color) {
  const SpriteArea area = AreaOf(image, textures_);
  if (image.type() == ImageType::Filled) {
    // A filled image covers only the part of the box its fill amount and direction give, with the
    // same texture area as a whole one.
    out_.Fan(box, FillFan(image.fillMethod(), image.fillOrigin(), image.fillAmount(), image.fillClockwise()), area.texture,
             area.uvMin, area.uvMax, color);
    return;
  }
  out_.Picture(box, area.texture, area.uvMin, area.uvMax, color);
}

void WidgetPainter::PaintText(const Text& text, Rect box, Color color) {
  // A text without a font passes an empty family name.
  const std::string family = text.font() ? text.font()->family() : std::string();
  out_.Label(box, text.text(), family, static_cast<float>(text.fontSize()), color, text.alignment(), true);
}

}  // namespace engine
