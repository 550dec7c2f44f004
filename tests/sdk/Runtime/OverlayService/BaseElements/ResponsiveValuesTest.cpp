/*
 * Checks how a screen size is turned into the measures that the overlay's elements share. Each
 * case feeds a width and a height to FromScreen and compares the result with numbers written out
 * by hand, floats included, without a tolerance. The reference is 1080x1920, where the ratio is 1;
 * the other screens scale its measures down by the smaller of their width and height ratios.
 */
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using brenwick5::VorlenGames::OverlayService::ResponsiveValues;

std::string ScreenName(int width, int height) {
  std::string name = std::to_string(width);
  name += 'x';
  name += std::to_string(height);
  return name;
}

// The screen size is the input, and the remaining fields are the expected results.
struct LayoutCase {
  int width;
  int height;
  float scaleRatio;
  int padding;
  int fontSize;
  int headerFontSize;
  float baseWidth;
  float baseHeight;
  float baseLeft;
  float baseSpacing;
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << ScreenName(c.width, c.height); }
};

class ResponsiveValuesTest : public testing::TestWithParam<LayoutCase> {};

// The exact comparisons are deliberate: a change from float to double arithmetic can move a
// rounded size by one.
TEST_P(ResponsiveValuesTest, ScalesFromThePortraitReferenceBySingleFloats) {
  const LayoutCase& c = GetParam();
  const ResponsiveValues values = ResponsiveValues::FromScreen(c.width, c.height);

  EXPECT_EQ(values.screenWidth, static_cast<float>(c.width));
  EXPECT_EQ(values.screenHeight, static_cast<float>(c.height));
  EXPECT_EQ(values.screenCenterX, c.width * 0.5f);
  EXPECT_EQ(values.screenCenterY, c.height * 0.5f);
  EXPECT_EQ(values.scaleRatio, c.scaleRatio);
  // Padding drops its fraction while font sizes round up. At 720x1280, 25 x 2/3 = 16.67 gives 16,
  // but 55 x 2/3 = 36.67 gives 37.
  EXPECT_EQ(values.defaultPadding, c.padding);
  EXPECT_EQ(values.defaultPaddingRect, (engine::RectOffset{c.padding, c.padding, 0, c.padding}));
  EXPECT_EQ(values.defaultFontSize, c.fontSize);
  EXPECT_EQ(values.headerFontSize, c.headerFontSize);
  EXPECT_EQ(values.baseWidth, c.baseWidth);
  EXPECT_EQ(values.halfBaseWidth, c.baseWidth / 2);
  EXPECT_EQ(values.baseHeight, c.baseHeight);
  // The left edge that centres an element of the base width: at 1920x1080 it is 960 - 225 = 735.
  EXPECT_EQ(values.baseLeft, c.baseLeft);
  EXPECT_EQ(values.baseSpacing, c.baseSpacing);
}

// 1366 x 768: r is 0.4f, a little above 0.4, so in double arithmetic the font sizes would round
// up to 23 and 31; the float products are exactly 22 and 30. 720 x 1280: the width decides, and
// 2/3 x 75 is exactly 50 in float (51 in double).
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, ResponsiveValuesTest,
    testing::Values(LayoutCase{1080, 1920, 1.0f, 25, 55, 75, 800.0f, 200.0f, 140.0f, 50.0f},
                    LayoutCase{1920, 1080, 0.5625f, 14, 31, 43, 450.0f, 112.5f, 735.0f, 28.125f},
                    LayoutCase{1366, 768, 0.4f, 10, 22, 30, 320.0f, 80.0f, 523.0f, 20.0f},
                    LayoutCase{720, 1280, 2.0f / 3.0f, 16, 37, 50, 533.33337f, 133.33334f, 93.33331f, 33.333336f}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return ScreenName(info.param.width, info.param.height); });

}  // namespace
