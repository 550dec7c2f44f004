/*
 * Decides whether a pixel can be a surface of a given colour under the sun, whose facing is
 * unknown. The constructor folds the sun's intensity into its colour, Shades turns an albedo into
 * 101 possible lit colours, and the distance and the counts compare pixels with that list.
 */
#include "Lighting.h"

#include <algorithm>
#include <cmath>

#include "SceneRenderer.h"
#include "WindowPictures.h"

namespace window_test {

Lighting::Lighting(const engine::Light& sun)
    : light_{sun.color().r * sun.intensity(), sun.color().g * sun.intensity(), sun.color().b * sun.intensity()} {}

std::vector<engine::Color> Lighting::Shades(engine::Color albedo) const {
  // At facing 0 only the ambient share of the albedo is left. Under white light of strength 1,
  // facing 1 gives a + (1 - a) = 1, the albedo itself.
  constexpr float a = engine::SceneRenderer::kAmbient;
  std::vector<engine::Color> shades;
  for (int step = 0; step <= 100; ++step) {
    const float facing = static_cast<float>(step) / 100.0f;
    shades.push_back({albedo.r * (a + light_.r * (1 - a) * facing), albedo.g * (a + light_.g * (1 - a) * facing),
                      albedo.b * (a + light_.b * (1 - a) * facing)});
  }
  return shades;
}

int Lighting::Distance(const engine::Pixel& pixel, engine::Color albedo) const {
  // Starting at 255 also caps the result for pixels far from every shade.
  int best = 255;
  for (const engine::Color& shade : Shades(albedo)) best = std::min(best, window_test::Distance(pixel, shade));
  return best;
}

int Lighting::PixelsOf(const engine::FrameCapture& picture, engine::Color albedo) const {
  return PixelsOf(picture, albedo,
                  {0.0f, 0.0f, static_cast<float>(picture.width), static_cast<float>(picture.height)});
}

int Lighting::PixelsOf(const engine::FrameCapture& picture, engine::Color albedo, const engine::Rect& area) const {
  const std::vector<engine::Color> shades = Shades(albedo);
  // Shades brighten with the facing, so the darkest and the brightest bound them all: most
  // pixels are told by those two alone.
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // Strong light can push a shade above 1, hence the clamp before the bounds become bytes.
  const int low[3] = {channel(shades.front().r), channel(shades.front().g), channel(shades.front().b)};
  const int high[3] = {channel(shades.back().r), channel(shades.back().g), channel(shades.back().b)};
  int count = 0;
  // Edges are cut to whole pixels and the far one is left out: x 10.5 with width 4 covers columns
  // 10 to 13. The area is not clipped to the picture here.
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const engine::Pixel& p = picture.At(x, y);
      const int c[3] = {p.r, p.g, p.b};
      bool near = true;
      for (int i = 0; i < 3; ++i) near = near && c[i] >= low[i] - kTolerance && c[i] <= high[i] + kTolerance;
      if (!near) continue;
      // Lying within the bounds is not enough, since all three channels must fit one and the same
      // shade. A pixel counts once, however many shades it fits.
      count += std::any_of(shades.begin(), shades.end(),
                           [&](const engine::Color& s) { return window_test::Distance(p, s) <= kTolerance; })
                   ? 1
                   : 0;
    }
  }
  return count;
}

}  // namespace window_test
