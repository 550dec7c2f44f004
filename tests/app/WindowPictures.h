#pragma once
// The pictures of the game's window tests: writing one as a PNG under the build folder
// (ARENA_PICTURES_DIR) to be looked at, and reading its pixels.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/window/FrameCapture.h"
#include "support/GameScenario.h"

namespace window_test {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// How far, in 0 to 255 per channel, a pixel may be from a colour it is said to show.
constexpr int kTolerance = 6;

// The largest difference of one channel, the colour clamped and rounded as a picture stores it.
int Distance(const engine::Pixel& pixel, engine::Color color);
std::string Describe(const engine::Pixel& pixel);

void WritePicture(const engine::FrameCapture& picture, const std::string& name);

// A widget's rectangle in the picture's pixels, y from the top.
engine::Rect PictureRectOf(test_support::GameScenario& game, const char* widget);
bool Contains(const engine::Rect& r, int x, int y);
// The colour of a template's part, as its material gives it.
engine::Color MaterialColorOf(test_support::GameScenario& game, const std::string& prefab, const char* part);

}  // namespace window_test
