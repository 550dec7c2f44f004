#pragma once
// Stacks the active children of its object from the top down, one row each, inside its
// padding and with `spacing` between rows. Each row keeps its own height; with
// childControlWidth it is stretched to the available width, else it keeps its width and is
// placed by the alignment. The canvas arranges the group before each frame is drawn.

#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/RectOffset.h"
#include "engine/gui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class VerticalLayoutGroup : public UIBehaviour {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool value) { childControlWidth_ = value; }

  // Places the rows now: anchors them to the group's top-left corner and sets their sizes and
  // positions.
  void Arrange();

  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

 private:
  RectOffset padding_;
  float spacing_ = 0.0f;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  bool childControlWidth_ = true;
};

}  // namespace engine
