#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/window/FrameCapture.h"
#include "engine/window/Window.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace window_test {

// The game in a real window of the pictures' size, without sound, its frames drawn on demand.
class GameWindowFixture : public ::testing::Test {
 protected:
  explicit GameWindowFixture(std::uint64_t seed);
  void TearDown() override { window.reset(); }

  // Opens the window over the world as it stands and takes its first events.
  void OpenWindow(const char* title);
  // Draws the frame as it stands, after one more step unless told otherwise, and writes it as `name`.
  engine::FrameCapture Show(const std::string& name, bool step = true);

  test_support::ConsoleLines console;
  test_support::GameScenario game;
  std::unique_ptr<engine::Window> window;
};

}  // namespace window_test
