#pragma once

namespace engine {

// The size of the drawing area in pixels, kept by the window (a headless run keeps the default).
class ScreenState {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  // Throws std::invalid_argument for a negative size; zero is a minimised window.
  void SetSize(int width, int height);

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace engine
