#pragma once
// The placement of a widget inside its parent's rectangle, beside the object's Transform (which
// keeps the hierarchy). Screen rectangles count pixels from the bottom-left corner, y upwards,
// as pointer positions do.
//
// The parent rectangle is the parent object's RectTransform; a root canvas, or an object whose
// parent has none, is placed in the whole screen. Anchors are fractions of the parent
// rectangle; the anchored position is the pivot's offset from the anchors' reference point.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }

  // The rectangle relative to the pivot: (-pivot * size, size).
  Rect rect() const;
  // The rectangle on the screen.
  Rect screenRect() const;
  // The pivot relative to the parent's pivot. Setting it moves the anchored position, so the
  // element keeps that offset only while the parent keeps its size, as with any anchored element.
  Vector2 localPosition() const;
  void SetLocalPosition(Vector2 position);

  static void Describe(TypeBuilder<RectTransform>& type);

 private:
  friend class Canvas;
  Rect ParentScreenRect() const;
  // The point the anchored position is measured from, on the screen.
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_;
  // The size the canvas last saw, to tell widgets when it changes.
  std::optional<Vector2> reportedSize_;
};

}  // namespace engine
