/*
 * Turns a screen size in pixels into the sizes and positions from which the overlay's elements
 * build their rectangles and fonts.
 */
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"

#include <algorithm>
#include <cmath>

namespace brenwick5::VorlenGames::OverlayService {

ResponsiveValues ResponsiveValues::FromScreen(int width, int height) {
  ResponsiveValues values;
  values.screenWidth = static_cast<float>(width);
  values.screenHeight = static_cast<float>(height);
  values.screenCenterX = values.screenWidth * 0.5f;
  values.screenCenterY = values.screenHeight * 0.5f;
  // A 1920 x 1080 screen gives min(1.78, 0.5625) = 0.5625, so the base width is 450 and the left
  // edge 960 - 225 = 735.
  const float ratio = std::min(values.screenWidth / referenceWidth, values.screenHeight / referenceHeight);
  values.scaleRatio = ratio;
  // Sizes round the float product: at 2/3 the header font is 50, where double arithmetic gives 51.
  values.defaultPadding = static_cast<int>(ratio * 25.0f);
  values.defaultPaddingRect = {values.defaultPadding, values.defaultPadding, 0, values.defaultPadding};
  // Fonts round up where the padding is cut down: at 0.5625 the font is 30.94, hence 31, and the
  // padding 14.06, hence 14. A positive ratio thus never gives a font size of 0.
  values.defaultFontSize = static_cast<int>(std::ceil(ratio * 55.0f));
  values.headerFontSize = static_cast<int>(std::ceil(ratio * 75.0f));
  values.baseWidth = ratio * 800.0f;
  values.halfBaseWidth = values.baseWidth * 0.5f;
  values.baseHeight = ratio * 200.0f;
  values.baseLeft = values.screenCenterX - values.baseWidth * 0.5f;
  values.baseSpacing = ratio * 50.0f;
  return values;
}

}  // namespace brenwick5::VorlenGames::OverlayService
