#pragma once
// The overlay's layout values for one screen size, rebuilt every late frame. Everything scales
// from a portrait 1080 x 1920 reference by the smaller of the two ratios, so the layout fits the
// screen in both orientations. Single precision throughout: the rectangles must come out the
// same on every platform that draws the overlay.

#include "engine/gui/RectOffset.h"

namespace brenwick5::VorlenGames::OverlayService {

struct ResponsiveValues {
  static constexpr float referenceWidth = 1080.0f;
  static constexpr float referenceHeight = 1920.0f;

  // The values of a screen of width x height pixels.
  static ResponsiveValues FromScreen(int width, int height);

  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  float screenCenterX = 0.0f;
  float screenCenterY = 0.0f;
  float scaleRatio = 0.0f;
  int defaultPadding = 0;
  // No padding at the top.
  engine::RectOffset defaultPaddingRect;
  int defaultFontSize = 0;
  int headerFontSize = 0;
  float baseWidth = 0.0f;
  float halfBaseWidth = 0.0f;
  float baseHeight = 0.0f;
  float baseLeft = 0.0f;
  float baseSpacing = 0.0f;
};

}  // namespace brenwick5::VorlenGames::OverlayService
