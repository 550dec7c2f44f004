/*
 * Stacks the active children from top to bottom inside the padded area and places the block
 * according to the alignment. Arrange first gathers rows and measures their heights, then writes
 * anchors, size and position to each; the canvas calls it parents first.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// 0 for the left (upper) third of the alignments, 0.5 for the centre, 1 for the right (lower).
float HorizontalShare(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Value 5 gives 5 / 3 = 1 and so 0.5 here, while HorizontalShare takes 5 % 3 = 2 and so 1.
float VerticalShare(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

void VerticalLayoutGroup::Arrange() {
  std::vector<RectTransform*> rows;
  for (Transform* child : transform().children()) {
    GameObject& row = child->gameObject();
    // Inactive children take up no space and keep their old placement.
    if (!row.activeSelf()) continue;
    if (auto* rect = row.GetComponent<RectTransform>()) rows.push_back(rect);
  }
  const Rect area = rectTransform().rect();
  const float innerWidth = area.width - static_cast<float>(padding_.horizontal());
  const float innerHeight = area.height - static_cast<float>(padding_.vertical());

  std::vector<float> heights;
  float total = 0.0f;
  for (RectTransform* row : rows) {
    // Measured before the second loop changes the anchors and sizes that rect() is computed from.
    heights.push_back(row->rect().height);
    total += heights.back();
  }
  // The check matters because size() - 1 is unsigned and would wrap around for no rows.
  if (!rows.empty()) total += spacing_ * static_cast<float>(rows.size() - 1);

  // Distance from the group's top edge to the next row's top edge.
  float top = static_cast<float>(padding_.top) + (innerHeight - total) * VerticalShare(childAlignment_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RectTransform& row = *rows[i];
    // Must be read before the anchors below are changed, as they affect the current width.
    const float width = childControlWidth_ ? innerWidth : row.rect().width;
    const float left = static_cast<float>(padding_.left) + (innerWidth - width) * HorizontalShare(childAlignment_);
    // Both anchors go to the parent's top left corner, so the size delta is the full size and the
    // position is an offset from that corner.
    row.SetAnchorMin({0.0f, 1.0f});
    row.SetAnchorMax({0.0f, 1.0f});
    row.SetSizeDelta({width, heights[i]});
    // The position is that of the row's pivot, and y grows upwards: top 10, height 30 and pivot
    // 0.5 give -10 - 15 = -25.
    row.SetAnchoredPosition({left + row.pivot().x * width, -top - (1.0f - row.pivot().y) * heights[i]});
    top += heights[i] + spacing_;
  }
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  type.Field("padding", &VerticalLayoutGroup::padding_)
      .Field("spacing", &VerticalLayoutGroup::spacing_)
      .Field("childAlignment", &VerticalLayoutGroup::childAlignment_)
      .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth_);
}

}  // namespace engine
