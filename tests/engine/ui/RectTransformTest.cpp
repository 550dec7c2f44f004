/*
 * Checks how anchors, pivot, size and position turn into a screen rectangle, and the conversions
 * and notifications built on that. Screen coordinates start at the bottom left, on a screen that
 * is 800 x 600 until a test resizes it. Rectangles are read straight after the setters, without a
 * frame, while size change notifications arrive only through Frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"

using namespace uitest;
using engine::Rect;
using engine::Vector2;

namespace {

struct PlacementCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 sizeDelta;
  Vector2 anchoredPosition;
  Rect expected;  // on the 800 x 600 screen
};

class RectTransformPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

// Counts notifications, so a test can tell one call per change from one call per frame.
class SizeWatcher : public engine::UIBehaviour {
 public:
  void OnRectTransformDimensionsChange() override { ++changes; }
  int changes = 0;
};

}  // namespace

TEST_P(RectTransformPlacementTest, ScreenRectFollowsAnchorsPivotSizeAndPosition) {
  const PlacementCase& c = GetParam();
  engine::GameObject& object = engine::GameObject::Create("Widget");
  object.transform().SetParent(&canvas->transform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(c.anchorMin);
  rect.SetAnchorMax(c.anchorMax);
  rect.SetPivot(c.pivot);
  rect.SetSizeDelta(c.sizeDelta);
  rect.SetAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(rect.screenRect(), c.expected);
  // The local rectangle has the pivot as its origin. For the top right case, with pivot (1, 1) and
  // size 100 x 50, it starts at (-100, -50).
  EXPECT_EQ(rect.rect(), Rect(-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height, c.expected.width,
                              c.expected.height));
}

// Size is the anchor span times the parent's size plus sizeDelta, and anchoredPosition moves the
// pivot away from its anchor point. For StretchedAcross the width is 800 + 0 and the height 0 +
// 30; the pivot sits at y = 300 + 100 = 400, so the bottom edge is 400 - 15 = 385.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformPlacementTest,
    ::testing::Values(
        PlacementCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275, 100, 50}},
        PlacementCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        PlacementCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {690, 540, 100, 50}},
        PlacementCase{"StretchedFully", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
        PlacementCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 780, 560}},
        PlacementCase{"StretchedAcross", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {0, 100}, {0, 385, 800, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, ChildIsPlacedInsideItsParentsRectangle) {
  engine::GameObject& panel = Widget("Panel", {100, 100, 200, 200});
  engine::GameObject& child = engine::GameObject::Create("Child");
  child.transform().SetParent(&panel.transform(), false);
  auto& rect = child.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  // With stretched anchors a negative sizeDelta acts as a margin: 200 - 20 = 180, centred by the
  // default pivot, which leaves 10 on each side.
  rect.SetSizeDelta({-20, -20});
  EXPECT_EQ(rect.screenRect(), Rect(110, 110, 180, 180));
}

// A root canvas takes its rectangle from the screen, so its own sizeDelta is ignored and a resize
// shows at once.
TEST_F(RectTransformTest, RootCanvasCoversTheScreenWhateverItsOwnValues) {
  auto& rect = canvas->rectTransform();
  rect.SetSizeDelta({5, 5});
  world->screen().SetSize(1024, 768);
  EXPECT_EQ(rect.screenRect(), Rect(0, 0, 1024, 768));
}

TEST_F(RectTransformTest, LocalPositionIsThePivotRelativeToTheParentsPivot) {
  engine::GameObject& panel = Widget("Panel", {100, 100, 200, 200});  // pivot at its corner (100, 100)
  engine::GameObject& stick = Widget("Stick", {150, 130, 40, 40}, &panel);
  auto& rect = *stick.GetComponent<engine::RectTransform>();
  const Vector2 start = rect.localPosition();
  EXPECT_EQ(start, Vector2(50, 30));
  // Moves the stick away first, so that the next line has to bring it back; without this the round
  // trip would prove nothing.
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalPosition(start);
  EXPECT_EQ(rect.screenRect(), Rect(150, 130, 40, 40));
}

TEST_F(RectTransformTest, ScreenPointsConvertToPointsAroundThePivot) {
  engine::GameObject& pad = Widget("Pad", {100, 100, 200, 100});
  auto& rect = *pad.GetComponent<engine::RectTransform>();
  // Changing the pivot alone would shift the rectangle, because anchoredPosition places the pivot.
  // It therefore has to be set again, to the centre (200, 150).
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({200, 150});  // keeps the rectangle at (100, 100, 200, 100)
  Vector2 local;
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {250, 175}, local));
  EXPECT_EQ(local, Vector2(50, 25));
  // A point outside the rectangle still converts and returns true, so the result is no containment
  // test. The offset from the pivot is (0 - 200, 0 - 150).
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 0}, local));
  EXPECT_EQ(local, Vector2(-200, -150));
}

// The range is half-open, x from 100 up to but not including 300, so two widgets sharing an edge
// never both contain a point on it.
TEST_F(RectTransformTest, ContainmentIncludesTheLowEdgesOnly) {
  auto& rect = *Widget("Pad", {100, 100, 200, 100}).GetComponent<engine::RectTransform>();
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {100, 100}));
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {299.5f, 199.5f}));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {300, 150}));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {150, 200}));
}

TEST_F(RectTransformTest, WidgetsHearWhenTheirRectangleChangesSize) {
  engine::GameObject& stretched = engine::GameObject::Create("Stretched");
  stretched.transform().SetParent(&canvas->transform(), false);
  // The rectangle is reached through the watcher, as no RectTransform is added by hand. Its
  // anchors are set before the first frame and so are not counted as a change.
  auto& stretchedWatcher = stretched.AddComponent<SizeWatcher>();
  stretchedWatcher.rectTransform().SetAnchorMin({0, 0});
  stretchedWatcher.rectTransform().SetAnchorMax({1, 1});
  engine::GameObject& fixed = Widget("Fixed", {0, 0, 50, 50});
  auto& fixedWatcher = fixed.AddComponent<SizeWatcher>();

  Frame();
  Frame();
  EXPECT_EQ(stretchedWatcher.changes, 0);  // nothing changed since the canvas first looked

  world->screen().SetSize(1024, 768);
  Frame();
  Frame();
  // Width and height both changed, yet that is one notification, and the second frame adds none.
  // The fixed widget's anchors do not stretch, so its 50 x 50 size is unaffected.
  EXPECT_EQ(stretchedWatcher.changes, 1);
  EXPECT_EQ(fixedWatcher.changes, 0);

  // A change in one dimension is enough.
  fixed.GetComponent<engine::RectTransform>()->SetSizeDelta({60, 50});
  Frame();
  EXPECT_EQ(fixedWatcher.changes, 1);
}
