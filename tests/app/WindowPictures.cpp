/*
 * Helpers for checking and keeping captured frames in window tests. A test reads the expected
 * colour from a template's material and finds a widget's area with its rectangle flipped into
 * picture coordinates. It can then compare the pixels inside that area by their largest channel
 * difference. The frame can also be saved as a PNG to look at.
 */
#include "WindowPictures.h"

#include <gtest/gtest.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace window_test {

int Distance(const engine::Pixel& pixel, engine::Color color) {
  // Clamping comes before scaling so that parts outside 0 to 1 stay within a byte; 0.5 gives
  // 127.5, which lround takes to 128.
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return std::max({std::abs(pixel.r - channel(color.r)), std::abs(pixel.g - channel(color.g)),
                   std::abs(pixel.b - channel(color.b))});
}

// Appended piece by piece: GCC 12's optimiser misreads "(" + std::string as overlapping copies.
std::string Describe(const engine::Pixel& pixel) {
  std::string text = "(";
  text.append(std::to_string(pixel.r)).append(", ").append(std::to_string(pixel.g)).append(", ");
  text.append(std::to_string(pixel.b)).append(")");
  return text;
}

void WritePicture(const engine::FrameCapture& picture, const std::string& name) {
  std::filesystem::create_directories(ARENA_PICTURES_DIR);
  std::vector<unsigned char> rgb;
  rgb.reserve(picture.pixels.size() * 3);
  // Three tightly packed bytes per pixel, matching the channel count of 3 and the row stride of
  // width * 3 given to the PNG writer.
  for (const engine::Pixel& p : picture.pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  const std::string path = (std::filesystem::path(ARENA_PICTURES_DIR) / name).string();
  EXPECT_NE(stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3), 0) << path;
}

engine::Rect PictureRectOf(test_support::GameScenario& game, const char* widget) {
  const engine::Rect r = game.Object(widget).GetComponent<engine::RectTransform>()->screenRect();
  // The screen rectangle has y from the bottom: with y 40 and height 100, the top edge in the
  // picture is 540 - 40 - 100 = 400.
  return {r.x, static_cast<float>(kHeight) - r.y - r.height, r.width, r.height};
}

bool Contains(const engine::Rect& r, int x, int y) {
  // The right and bottom edges are outside, so rectangles that touch share no pixel.
  return static_cast<float>(x) >= r.x && static_cast<float>(x) < r.x + r.width && static_cast<float>(y) >= r.y &&
         static_cast<float>(y) < r.y + r.height;
}

engine::Color MaterialColorOf(test_support::GameScenario& game, const std::string& prefab, const char* part) {
  // The part must exist in the template and carry a MeshRenderer with a material.
  const engine::GameObject& model = game.world().Template("Prefabs/" + prefab).transform().Find(part)->gameObject();
  return model.GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
}

}  // namespace window_test
