// The first map in a real window: what the player sees from each camera, judged by the frame's
// pixels against the colours the scene's data gives the terrain, the body and the timer's text.
// Each picture is also written as a PNG under the build folder (ARENA_PICTURES_DIR) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "GameWindowFixture.h"
#include "Lighting.h"
#include "SceneRenderer.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "TerrainSurface.h"
#include "WindowPictures.h"

namespace {

using engine::Color;
using engine::Pixel;
using window_test::Contains;
using window_test::Distance;
using window_test::kHeight;
using window_test::kTolerance;
using window_test::kWidth;
using window_test::Lighting;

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

class FirstMapWindowTest : public window_test::GameWindowFixture {
 protected:
  FirstMapWindowTest() : GameWindowFixture(0) {}

  void SetUp() override {
    game.Load();
    OpenWindow("first map");
    game.DeclineStartOffer();
    // The body drops onto the hill and comes to rest.
    game.RunFor(1.0);
  }

  engine::Rect PictureRectOf(const char* widget) { return window_test::PictureRectOf(game, widget); }

  const engine::TerrainData& terrain() {
    return *game.Object("Terrain").GetComponent<engine::Terrain>()->terrainData();
  }
  Lighting lighting() { return Lighting(*game.Object("Sun").GetComponent<engine::Light>()); }
};

TEST_F(FirstMapWindowTest, TheFirstPersonViewShowsTerrainBelowTheHorizonSkyAboveAndTheRunTimer) {
  ASSERT_EQ(engine::Camera::main(), game.Object("FirstPersonCamera").GetComponent<engine::Camera>());
  // The guns held before the camera would cover the ground this test reads.
  game.Object("Guns").SetActive(false);
  const engine::FrameCapture picture = Show("first-person.png");
  ASSERT_EQ(picture.width, kWidth);
  ASSERT_EQ(picture.height, kHeight);
  const engine::TerrainData& ground = terrain();
  const Lighting sun = lighting();

  // Looking level from the hill, everything from a little below the middle down is ground,
  // well within the map's edge: the terrain, or the rock that lies on it.
  const Color rock = game.Object("Rock").GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  int misses = 0;
  std::vector<int> layerPixels(static_cast<std::size_t>(ground.alphamapLayers()));
  // The timed weapons' slots along the bottom and the guns' icons and levels down the right
  // sit over the ground.
  std::vector<engine::Rect> slots;
  for (const char* slot : {"KnifeToggle", "AxeToggle", "BoomerangToggle", "ThunderToggle", "FireToggle", "MeteorToggle",
                           "MGIcon", "MGLevel", "SGIcon", "SGLevel", "RLIcon", "RLLevel"}) {
    slots.push_back(PictureRectOf(slot));
  }
  for (int y = kHeight * 6 / 10; y < kHeight; y += 6) {
    for (int x = 0; x < kWidth; x += 6) {
      if (std::any_of(slots.begin(), slots.end(), [&](const engine::Rect& r) { return Contains(r, x, y); })) continue;
      const Pixel& p = picture.At(x, y);
      if (!ShowsTerrain(p, ground, sun) && sun.Distance(p, rock) > kTolerance) {
        if (++misses <= 5) ADD_FAILURE() << "not ground at (" << x << ", " << y << "): " << window_test::Describe(p);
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

  // The top rows, beside the HUD, are all sky.
  std::vector<engine::Rect> hud;
  for (const char* widget : {"SpeedText", "TimerText", "HealthText", "FreezeIcon", "LevelSlider", "LevelText",
                             "ScoreText", "ScoreCaption", "KillText", "KillCaption", "RecordText", "RecordCaption"}) {
    hud.push_back(PictureRectOf(widget));
  }
  const engine::Rect timer = PictureRectOf("TimerText");
  for (int y = 0; y < kHeight / 10; y += 3) {
    for (int x = 0; x < kWidth; x += 3) {
      if (std::any_of(hud.begin(), hud.end(), [&](const engine::Rect& r) { return Contains(r, x, y); })) continue;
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
  ASSERT_EQ(bodyPixels(Show("first-person-body.png")), 0) << "the first-person camera does not see its own body";

  game.TapKey(engine::KeyCode::V);
  game.RunFor(0.5);
  EXPECT_EQ(engine::Camera::main(), game.Object("ThirdPersonCamera").GetComponent<engine::Camera>());
  const engine::FrameCapture picture = Show("third-person.png");
  EXPECT_GT(bodyPixels(picture), (kWidth / 5) * (kHeight / 5) / 10) << "a tenth of the middle box is the body";
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
