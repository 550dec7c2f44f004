#pragma once
// The sun as the renderer lights a surface: all-round light plus the sun's colour by how much
// the surface faces it, which a picture cannot tell, so every facing from away to full is tried.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Light.h"
#include "engine/window/FrameCapture.h"

namespace window_test {

class Lighting {
 public:
  explicit Lighting(const engine::Light& sun);

  // The least distance of the pixel from `albedo` lit at any facing.
  int Distance(const engine::Pixel& pixel, engine::Color albedo) const;
  // How many pixels of the picture, or of `area` in it, show `albedo` at some facing.
  int PixelsOf(const engine::FrameCapture& picture, engine::Color albedo) const;
  int PixelsOf(const engine::FrameCapture& picture, engine::Color albedo, const engine::Rect& area) const;

 private:
  // From away to full facing, so brightening channel by channel.
  std::vector<engine::Color> Shades(engine::Color albedo) const;

  engine::Color light_;
};

}  // namespace window_test
