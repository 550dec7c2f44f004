/*
 * Owns the OpenGL objects of an offscreen picture and makes them lazily. Nothing is allocated
 * until the first Bind; a later Bind at the same size reuses the objects, and one at a new size
 * releases and rebuilds them. Every call, the destructor included, needs the OpenGL context to be
 * current.
 */
#include "RenderTarget.h"

#include <string>

#include "engine/window/WindowError.h"

namespace engine {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
  if (depthBuffer_ != 0) glDeleteRenderbuffers(1, &depthBuffer_);
  if (colour_ != 0) glDeleteTextures(1, &colour_);
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  // Zeroed names make a second Release harmless and force the next Bind to rebuild.
  depthBuffer_ = colour_ = framebuffer_ = 0;
  width_ = height_ = 0;
}

void RenderTarget::Bind(int width, int height) {
  // A rebuild discards the old contents, and names read earlier from colour() or framebuffer()
  // must be read again. It also leaves the new texture bound to GL_TEXTURE_2D, so a caller that
  // samples another texture has to bind it after this call.
  if (width != width_ || height != height_ || framebuffer_ == 0) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // The null pointer reserves storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Post passes read whole texels, never blends of neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    // Depth is only tested while drawing and never sampled, so a renderbuffer is enough.
    if (depth_ == Depth::WithDepth) {
      glGenRenderbuffers(1, &depthBuffer_);
      glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw WindowError("an offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " cannot be drawn into");
    }
  }
  // Done on reuse as well, because the framebuffer binding and the viewport are context-wide and
  // another target may have changed them.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

}  // namespace engine
