/*
 * Checks where a vertical layout group puts its rows, using screen rectangles whose origin is at
 * the bottom left with y pointing up. Rows are created first and a frame is run to lay them out
 * before the results are read. Each expected number follows from the list's 300 x 400 size, its
 * padding and the spacing of 5.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;
using engine::Rect;

class VerticalLayoutGroupTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    list = &Widget("List", {0, 0, 300, 400});
    group = &list->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({.left = 10, .right = 10, .top = 20, .bottom = 0});
    group->SetSpacing(5);
  }
  engine::RectTransform& Row(const std::string& name, float width, float height) {
    return *Widget(name, {0, 0, width, height}, list).GetComponent<engine::RectTransform>();
  }
  engine::GameObject* list = nullptr;
  engine::VerticalLayoutGroup* group = nullptr;
};

TEST_F(VerticalLayoutGroupTest, RowsStackFromTheTopInsideThePaddingSkippingInactiveOnes) {
  engine::RectTransform& first = Row("First", 100, 50);
  Row("Hidden", 100, 70).gameObject().SetActive(false);
  engine::RectTransform& second = Row("Second", 100, 30);
  Frame();
  // Width is 300 - 10 - 10 = 280, replacing the row's own 100. The first row starts at 400 - 20 -
  // 50 = 330 and the second at 330 - 5 - 30 = 295, so the hidden row takes neither height nor
  // spacing.
  EXPECT_EQ(first.screenRect(), Rect(10, 330, 280, 50));
  EXPECT_EQ(second.screenRect(), Rect(10, 295, 280, 30));
}

TEST_F(VerticalLayoutGroupTest, RowsKeepTheirWidthAndFollowTheAlignmentWhenWidthIsNotControlled) {
  group->SetChildControlWidth(false);
  group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  engine::RectTransform& first = Row("First", 100, 50);
  engine::RectTransform& second = Row("Second", 60, 30);
  Frame();
  // 85 pixels of rows centred in the 380 below the top padding.
  EXPECT_EQ(first.screenRect(), Rect(100, 182.5f, 100, 50));
  // The spare 380 - 85 = 295 is halved, leaving 147.5 below the last row. Horizontally the centre
  // is at 150, so a width of 60 starts at 120.
  EXPECT_EQ(second.screenRect(), Rect(120, 147.5f, 60, 30));
}

TEST_F(VerticalLayoutGroupTest, RowsFollowTheListWhenItMoves) {
  engine::RectTransform& first = Row("First", 100, 50);
  Frame();
  // No frame runs after the move: the row's screen rectangle is worked out from its parent when
  // read, not stored by the layout.
  list->GetComponent<engine::RectTransform>()->SetAnchoredPosition({200, 100});
  EXPECT_EQ(first.screenRect(), Rect(210, 430, 280, 50));
}
