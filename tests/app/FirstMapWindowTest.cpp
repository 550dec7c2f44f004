// The first map in a real window: what the player sees from each camera, judged by the frame's
// pixels against the colours the scene's data gives the terrain, the body and the timer's text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SceneRenderer.h"
#include "TerrainSurface.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace {

using engine::Color;
using engine::Pixel;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// The display stays open for the whole program, so the GL driver is still loaded when the leak
// checker reports at exit, and the driver's one-time allocations can be told by their library.
class OpenDisplay : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
};
[[maybe_unused]] ::testing::Environment* const kOpenDisplay = ::testing::AddGlobalTestEnvironment(new OpenDisplay);

// How far, in 0 to 255 per channel, a pixel may be from a colour it is said to show.
constexpr int kTolerance = 6;

int Distance(const Pixel& pixel, Color color) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return std::max({std::abs(pixel.r - channel(color.r)), std::abs(pixel.g - channel(color.g)),
                   std::abs(pixel.b - channel(color.b))});
}

// The sun as the renderer lights a surface: all-round light plus the sun's colour by how much
// the surface faces it, which a picture cannot tell, so every facing from away to full is tried.
class Lighting {
 public:
  explicit Lighting(const engine::Light& sun)
      : light_{sun.color().r * sun.intensity(), sun.color().g * sun.intensity(), sun.color().b * sun.intensity()} {}

  // The least distance of the pixel from `albedo` lit at any facing.
  int Distance(const Pixel& pixel, Color albedo) const {
    constexpr float a = engine::SceneRenderer::kAmbient;
    int best = 255;
    for (int step = 0; step <= 100; ++step) {
      const float facing = static_cast<float>(step) / 100.0f;
      const Color lit{albedo.r * (a + light_.r * (1 - a) * facing), albedo.g * (a + light_.g * (1 - a) * facing),
                      albedo.b * (a + light_.b * (1 - a) * facing)};
      best = std::min(best, ::Distance(pixel, lit));
    }
    return best;
  }

 private:
  Color light_;
};

// Whether a pixel shows the terrain: one of its layers' colours, or a blend of two of them as
// neighbouring splat cells mix, under the sun.
bool ShowsTerrain(const Pixel& pixel, const engine::TerrainData& data, const Lighting& lighting) {
  const int layers = data.alphamapLayers();
  for (int i = 0; i < layers; ++i) {
    for (int j = i; j < layers; ++j) {
      const Color p = engine::TerrainSurface::LayerColor(i);
      const Color q = engine::TerrainSurface::LayerColor(j);
      for (int step = 0; step <= (i == j ? 0 : 50); ++step) {
        const float t = static_cast<float>(step) / 50.0f;
        const Color blend{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
        if (lighting.Distance(pixel, blend) <= kTolerance) return true;
      }
    }
  }
  return false;
}

// Appended piece by piece: GCC 12's optimiser misreads "(" + std::string as overlapping copies.
std::string Describe(const Pixel& pixel) {
  std::string text = "(";
  text.append(std::to_string(pixel.r)).append(", ").append(std::to_string(pixel.g)).append(", ");
  text.append(std::to_string(pixel.b)).append(")");
  return text;
}

class FirstMapWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load();
    window = std::make_unique<engine::Window>(
        game.world(), engine::WindowOptions{.title = "first map", .width = kWidth, .height = kHeight, .sound = false});
    window->ProcessEvents();
    // The body drops onto the hill and comes to rest.
    game.RunFor(1.0);
  }
  void TearDown() override { window.reset(); }

  engine::FrameCapture Show() {
    window->ProcessEvents();
    game.Step();
    window->Draw();
    return window->Capture();
  }

  // A widget's rectangle in the picture's pixels, y from the top.
  engine::Rect PictureRectOf(const char* widget) {
    const engine::Rect r = game.Object(widget).GetComponent<engine::RectTransform>()->screenRect();
    return {r.x, static_cast<float>(kHeight) - r.y - r.height, r.width, r.height};
  }

  const engine::TerrainData& terrain() {
    return *game.Object("Terrain").GetComponent<engine::Terrain>()->terrainData();
  }
  Lighting lighting() { return Lighting(*game.Object("Sun").GetComponent<engine::Light>()); }

  test_support::ConsoleLines console;
  test_support::GameScenario game{{.screenWidth = kWidth, .screenHeight = kHeight}};
  std::unique_ptr<engine::Window> window;
};

bool Contains(const engine::Rect& r, int x, int y) {
  return static_cast<float>(x) >= r.x && static_cast<float>(x) < r.x + r.width && static_cast<float>(y) >= r.y &&
         static_cast<float>(y) < r.y + r.height;
}

TEST_F(FirstMapWindowTest, TheFirstPersonViewShowsTerrainBelowTheHorizonSkyAboveAndTheRunTimer) {
  ASSERT_EQ(engine::Camera::main(), game.Object("FirstPersonCamera").GetComponent<engine::Camera>());
  const engine::FrameCapture picture = Show();
  ASSERT_EQ(picture.width, kWidth);
  ASSERT_EQ(picture.height, kHeight);
  const engine::TerrainData& ground = terrain();
  const Lighting sun = lighting();

  // Looking level from the hill, everything from a little below the middle down is ground,
  // well within the map's edge: the terrain, or the rock that lies on it.
  const Color rock = game.Object("Rock").GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  int misses = 0;
  std::vector<int> layerPixels(static_cast<std::size_t>(ground.alphamapLayers()));
  for (int y = kHeight * 6 / 10; y < kHeight; y += 6) {
    for (int x = 0; x < kWidth; x += 6) {
      const Pixel& p = picture.At(x, y);
      if (!ShowsTerrain(p, ground, sun) && sun.Distance(p, rock) > kTolerance) {
        if (++misses <= 5) ADD_FAILURE() << "not ground at (" << x << ", " << y << "): " << Describe(p);
      }
      for (std::size_t layer = 0; layer < layerPixels.size(); ++layer) {
        const Color own = engine::TerrainSurface::LayerColor(static_cast<int>(layer));
        layerPixels[layer] += sun.Distance(p, own) <= kTolerance ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(misses, 0);
  // The splat map shows: each layer has ground of its own colour in view.
  for (std::size_t layer = 0; layer < layerPixels.size(); ++layer) {
    EXPECT_GT(layerPixels[layer], 0) << "layer " << layer;
  }

  // The top rows, beside the texts, are all sky.
  const engine::Rect speed = PictureRectOf("SpeedText");
  const engine::Rect timer = PictureRectOf("TimerText");
  for (int y = 0; y < kHeight / 10; y += 3) {
    for (int x = 0; x < kWidth; x += 3) {
      if (Contains(speed, x, y) || Contains(timer, x, y)) continue;
      ASSERT_LE(Distance(picture.At(x, y), engine::SceneRenderer::kSkyColor), 1) << "sky at (" << x << ", " << y << ")";
    }
  }

  // The timer's text is drawn in its colour inside its rectangle: enough pixels for four digits.
  const Color textColor = game.Object("TimerText").GetComponent<engine::Text>()->color();
  int textPixels = 0;
  for (int y = static_cast<int>(timer.y); y < static_cast<int>(timer.y + timer.height); ++y) {
    for (int x = static_cast<int>(timer.x); x < static_cast<int>(timer.x + timer.width); ++x) {
      textPixels += Distance(picture.At(x, y), textColor) <= kTolerance ? 1 : 0;
    }
  }
  EXPECT_GT(textPixels, 200);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST_F(FirstMapWindowTest, TheKeyVTurnsToTheThirdPersonViewWithTheBodyInTheMiddle) {
  const Color body = game.Object("Model").GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  const Lighting sun = lighting();
  // Pixels of the body in a box a fifth of the picture wide and high around its centre.
  const auto bodyPixels = [&](const engine::FrameCapture& picture) {
    int count = 0;
    for (int y = kHeight * 2 / 5; y < kHeight * 3 / 5; ++y) {
      for (int x = kWidth * 2 / 5; x < kWidth * 3 / 5; ++x) {
        count += sun.Distance(picture.At(x, y), body) <= kTolerance ? 1 : 0;
      }
    }
    return count;
  };
  ASSERT_EQ(bodyPixels(Show()), 0) << "the first-person camera does not see its own body";

  game.TapKey(engine::KeyCode::V);
  game.RunFor(0.5);
  EXPECT_EQ(engine::Camera::main(), game.Object("ThirdPersonCamera").GetComponent<engine::Camera>());
  const engine::FrameCapture picture = Show();
  EXPECT_GT(bodyPixels(picture), (kWidth / 5) * (kHeight / 5) / 10) << "a tenth of the middle box is the body";
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
