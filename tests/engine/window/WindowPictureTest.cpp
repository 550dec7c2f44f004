#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Resources.h"
#include "engine/gui/GUI.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "TerrainSurface.h"
#include "WindowFixture.h"

namespace windowtest {
namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vector3;

constexpr float kCameraHeight = 30.0f;
constexpr Color kRed{0.9f, 0.1f, 0.1f};
constexpr Color kBlue{0.1f, 0.2f, 0.9f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f};
constexpr Color kPanel{1.0f, 1.0f, 1.0f};
constexpr Color kButton{0.2f, 0.6f, 1.0f};
constexpr Color kOrange{1.0f, 128.0f / 255.0f, 0.0f};

// Where a world point shows in the picture of the camera CameraAbove makes (field of view 60),
// in pixels from the top-left corner.
struct At {
  int x;
  int y;
};
At Seen(Vector3 point) {
  const float halfHeight = (kCameraHeight - point.y) * std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);
  const float aspect = static_cast<float>(WindowFixture::kWidth) / WindowFixture::kHeight;
  return {static_cast<int>((point.x / (halfHeight * aspect) + 1.0f) / 2.0f * WindowFixture::kWidth),
          static_cast<int>((1.0f - point.z / halfHeight) / 2.0f * WindowFixture::kHeight)};
}

class OverlayBox : public engine::Behaviour {
 public:
  void OnGUI() override {
    engine::GUIStyle style;
    style.normal.background = engine::Resources::Load<engine::Texture2D>("Test/Orange");
    engine::GUI::Box({195, 15, 40, 20}, "", style);
  }
};

class WindowPictureTest : public WindowFixture {};

TEST_F(WindowPictureTest, TerrainPrimitivesWidgetsAndOverlayShowWhereAndHowTheyShould) {
  CameraAbove(kCameraHeight);
  // A flat terrain, its left half all the first layer and its right half all the second.
  auto ground = std::make_shared<engine::TerrainData>();
  ground->SetSize({40, 10, 40});
  ground->SetAlphamaps(engine::Alphamap::Make(2, 1, 2, {1, 0, 0, 1}));
  engine::GameObject& terrain = engine::GameObject::Create("Terrain");
  terrain.transform().SetPosition({-20, 0, -20});
  terrain.AddComponent<engine::Terrain>().SetTerrainData(ground);
  Shape(PrimitiveMesh::Cube, {-10, 0, 8}, 4, kRed);      // top face at height 2
  Shape(PrimitiveMesh::Sphere, {10, 0, 8}, 4, kBlue);    // top at height 2
  Shape(PrimitiveMesh::Cylinder, {0, 0, -10}, 4, kGreen);  // top at height 4

  // A white panel holding a line of text, and a button beneath it.
  Panel("Panel", {100, 170, 120, 60}, kPanel);
  auto& text = Widget("Label", {105, 200, 80, 25}).AddComponent<engine::Text>();
  text.SetText("Ağış Жж");
  text.SetFontSize(18);
  text.SetColor(Color::black());
  Panel("Button", {120, 175, 80, 20}, kButton).AddComponent<engine::Button>();
  // An overlay box over the panel's right edge and the terrain beyond it.
  engine::GameObject::Create("Overlay").AddComponent<OverlayBox>();

  Show();  // the overlay records its first pass during this frame
  const engine::FrameCapture picture = Show();
  ASSERT_EQ(picture.width, kWidth);
  ASSERT_EQ(picture.height, kHeight);

  const auto pixel = [&](At at) { return picture.At(at.x, at.y); };
  EXPECT_TRUE(Shows(pixel(Seen({-10, 2, 8})), kRed)) << "cube";
  EXPECT_TRUE(Shows(pixel(Seen({10, 2, 8})), kBlue)) << "sphere";
  EXPECT_TRUE(Shows(pixel(Seen({0, 4, -10})), kGreen)) << "cylinder";
  EXPECT_TRUE(Shows(pixel(Seen({-15, 0, -2})), engine::TerrainSurface::LayerColor(0))) << "terrain, first layer";
  EXPECT_TRUE(Shows(pixel(Seen({15, 0, -6})), engine::TerrainSurface::LayerColor(1))) << "terrain, second layer";
  // Beyond the terrain's edge there is only sky.
  EXPECT_FALSE(Shows(picture.At(2, kHeight / 2), engine::TerrainSurface::LayerColor(0)));

  EXPECT_TRUE(Shows(picture.At(212, 60), kPanel)) << "panel";
  EXPECT_TRUE(Shows(picture.At(160, 55), kButton)) << "button";
  EXPECT_TRUE(Shows(picture.At(205, 25), kOrange)) << "overlay over the panel";
  EXPECT_TRUE(Shows(picture.At(230, 25), kOrange)) << "overlay over the terrain";

  // The text's box (top 15 to 40, left 105 to 185) holds dark pixels; the panel around it none.
  int inside = 0;
  for (int y = 15; y < 40; ++y) {
    for (int x = 105; x < 185; ++x) inside += picture.At(x, y).r < 128 ? 1 : 0;
  }
  EXPECT_GT(inside, 60);
  for (int x = 100; x < 220; ++x) EXPECT_TRUE(Shows(picture.At(x, 42), kPanel)) << "between text and button at " << x;
}

TEST_F(WindowPictureTest, AThousandShapesOfOneKindTakeOneDrawCall) {
  CameraAbove(kCameraHeight);
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i % 40) - 20.0f;
    const float z = static_cast<float>(i / 40) - 12.0f;
    Shape(PrimitiveMesh::Capsule, {x, 0, z}, 0.5f, {static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f});
  }
  const engine::FrameCapture picture = Show();
  EXPECT_EQ(window->sceneDrawCalls(), 1);
  // The last of them is drawn in its own colour, so every instance got its own.
  EXPECT_TRUE(Shows(picture.At(Seen({19, 0.5f, 12}).x, Seen({19, 0.5f, 12}).y), {999 % 7 / 7.0f, 0.5f, 0.5f}, 20));
}

TEST_F(WindowPictureTest, ThePixelSizePassPaintsTheViewInBlocks) {
  constexpr int kBlock = 8;
  engine::GameObject& camera = CameraAbove(kCameraHeight);
  // Round shapes, so few blocks of the unpixelated view would be of one colour.
  for (int i = 0; i < 5; ++i) Shape(PrimitiveMesh::Sphere, {-16.0f + 8.0f * i, 0, 0}, 6, {0.2f * i, 0.9f, 0.3f});
  const auto mixedBlocks = [&](const engine::FrameCapture& picture) {
    int mixed = 0;
    for (int by = 0; by < kHeight / kBlock; ++by) {
      for (int bx = 0; bx < kWidth / kBlock; ++bx) {
        const engine::Pixel first = picture.At(bx * kBlock, by * kBlock);
        bool same = true;
        for (int y = 0; y < kBlock && same; ++y) {
          for (int x = 0; x < kBlock && same; ++x) {
            const engine::Pixel p = picture.At(bx * kBlock + x, by * kBlock + y);
            same = p.r == first.r && p.g == first.g && p.b == first.b;
          }
        }
        mixed += same ? 0 : 1;
      }
    }
    return mixed;
  };
  ASSERT_GT(mixedBlocks(Show()), 0) << "the plain view has edges inside blocks";

  auto pixelate = std::make_shared<engine::Material>();
  pixelate->SetFloat("_PixelSize", kBlock);
  camera.GetComponent<engine::Camera>()->AddPostPass(pixelate);
  EXPECT_EQ(mixedBlocks(Show()), 0);
}

}  // namespace
}  // namespace windowtest
