#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// The drawn picture as the window shows it, row by row from the top.
struct FrameCapture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  // Pixels from the top-left corner, y downwards.
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

}  // namespace engine
