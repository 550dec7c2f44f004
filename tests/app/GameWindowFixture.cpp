/*
 * Sets up a game whose screen matches its window in size, then turns frames into pictures: Show
 * handles window events, optionally steps the game, draws, captures and writes the file.
 * OpenWindow must come before Show, which uses the window unchecked.
 */
#include "GameWindowFixture.h"

#include "WindowPictures.h"

namespace window_test {

GameWindowFixture::GameWindowFixture(std::uint64_t seed)
    : game({.seed = seed, .screenWidth = kWidth, .screenHeight = kHeight}) {}

void GameWindowFixture::OpenWindow(const char* title) {
  window = std::make_unique<engine::Window>(
      game.world(), engine::WindowOptions{.title = title, .width = kWidth, .height = kHeight, .sound = false});
  window->ProcessEvents();
}

engine::FrameCapture GameWindowFixture::Show(const std::string& name, bool step) {
  window->ProcessEvents();
  if (step) game.Step();
  window->Draw();
  engine::FrameCapture picture = window->Capture();
  WritePicture(picture, name);
  return picture;
}

}  // namespace window_test
