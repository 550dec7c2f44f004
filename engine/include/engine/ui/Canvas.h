#pragma once
// The root of a widget tree, drawn over the whole screen. Before each frame is drawn the root
// canvas arranges its layout groups and tells widgets whose rectangles changed size.
//
// Canvases stack by sorting order, the higher on top; widgets of one canvas stack in hierarchy
// order, later siblings and children over earlier ones.

#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas : public UIBehaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // A canvas with no canvas above it; nested canvases draw within their root's order.
  bool isRootCanvas() const;
  // The screen, in pixels from the bottom-left corner.
  static Rect ScreenRect();

  void LateUpdate() override;

  static void Describe(TypeBuilder<Canvas>& type);

 private:
  void ArrangeLayoutGroups();
  void ReportDimensionChanges();

  int sortingOrder_ = 0;
};

}  // namespace engine
