#pragma once

#include "Gl.h"

namespace engine {

// An offscreen picture: a colour texture, and a depth buffer when the 3D view draws into it.
// Remade at a new size on demand.
class RenderTarget {
 public:
  enum class Depth { None, WithDepth };

  explicit RenderTarget(Depth depth) : depth_(depth) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds it for drawing, at the given size, with the viewport over the whole of it.
  void Bind(int width, int height);
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colour() const { return colour_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  Depth depth_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depthBuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
