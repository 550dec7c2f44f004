/*
 * A root canvas arranges the layout groups beneath it in LateUpdate and then notifies widgets
 * whose rectangle changed size. Nested canvases do nothing there, since the root's search already
 * covers their children.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  const Transform* parent = gameObject().transform().parent();
  return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

Rect Canvas::ScreenRect() {
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::LateUpdate() {
  if (!isRootCanvas()) return;
  ArrangeLayoutGroups();
  // Runs after the arranging, so sizes set by layout groups are reported in the same pass.
  ReportDimensionChanges();
}

void Canvas::ArrangeLayoutGroups() {
  // Parents first, so a nested group works in the size its parent gave it.
  for (VerticalLayoutGroup* group : GetComponentsInChildren<VerticalLayoutGroup>()) {
    if (group->IsActive()) group->Arrange();
  }
}

void Canvas::ReportDimensionChanges() {
  for (RectTransform* rect : GetComponentsInChildren<RectTransform>()) {
    const Vector2 size = rect->rect().size();
    // The first time a rectangle is seen its size is only recorded, without a notification. The
    // new size is stored before the widgets are called.
    const bool changed = rect->reportedSize_.has_value() && *rect->reportedSize_ != size;
    rect->reportedSize_ = size;
    if (!changed) continue;
    for (UIBehaviour* widget : rect->gameObject().GetComponents<UIBehaviour>()) {
      if (widget->IsActive()) widget->OnRectTransformDimensionsChange();
    }
  }
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace engine
