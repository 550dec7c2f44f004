#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/window/Window.h"

namespace windowtest {

// A 320 x 240 window over a fresh world, with a GUI recorder whose passes it paints.
class WindowFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

 protected:
  void SetUp() override { Open(false); }
  void TearDown() override;
  // Starts again with the application playing a phone (the mouse is a finger) or not, over the
  // project data in `assetsDir`.
  void Open(bool mobile, const std::filesystem::path& assetsDir = ARENA_TEST_DATA_DIR);

  // Hands the window's events to the world, runs one frame of 1/60 s and draws it.
  engine::FrameCapture Show();

  // A camera tagged as the main one, `height` above the origin, looking straight down.
  engine::GameObject& CameraAbove(float height);
  engine::GameObject& Shape(engine::PrimitiveMesh mesh, engine::Vector3 position, float scale, engine::Color color);
  // A widget on the canvas, its rectangle given in screen pixels from the bottom-left.
  engine::GameObject& Widget(const std::string& name, engine::Rect screen);
  // A widget showing a plain image in `color`.
  engine::GameObject& Panel(const std::string& name, engine::Rect screen, engine::Color color);

  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::GuiRecorder> recorder;
  std::unique_ptr<engine::Window> window;

 private:
  engine::GameObject* canvas_ = nullptr;
};

// Whether a pixel shows a colour, within `tolerance` of 255 per channel.
::testing::AssertionResult Shows(const engine::Pixel& pixel, engine::Color color, int tolerance = 6);

}  // namespace windowtest
