#pragma once
// The game on screen: one window with an OpenGL 3.3 drawing context over a world. It feeds the
// world's input, application, screen and focus from the window's events, and after each frame
// draws the 3D view, the widgets and the overlay, and plays the sources' sound.
//
// One window at a time. The world must outlive the window.

#include <memory>

#include "engine/core/World.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/WindowOptions.h"

namespace engine {

class Window {
 public:
  // Throws WindowError when there is no display or no OpenGL 3.3 context to be had.
  Window(World& world, WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands every waiting window event to the world. False once the player has closed the window.
  bool ProcessEvents();
  // Draws the world as its last frame left it and shows the picture.
  void Draw();
  // The picture last drawn.
  FrameCapture Capture() const;
  // The number of draw calls the 3D view took in the last Draw.
  int sceneDrawCalls() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
