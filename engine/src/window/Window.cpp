/*
 * Opens an SDL window with an OpenGL context and runs its input, drawing and capture.
 * ProcessEvents feeds the world from the event queue, then applies the cursor state the game asked
 * for. Draw renders the scene and the GUI into the offscreen frame_, stretches that onto the
 * window and swaps; Capture reads the same frame_ back. Window itself only forwards to Impl, whose
 * member order fixes how everything is set up and torn down.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "Gl.h"
#include "ImGuiPainter.h"
#include "RenderList.h"
#include "RenderTarget.h"
#include "SceneRenderer.h"
#include "SdlAudioOutput.h"
#include "SdlEventRouter.h"
#include "SdlVideo.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/window/WindowError.h"

namespace engine {
namespace {

// Reads SDL's latest error, so it must be called before another SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) { throw WindowError(what + ": " + SDL_GetError()); }

struct WindowCloser {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

struct ContextDeleter {
  void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};

// The GL attributes must be set before SDL_CreateWindow, which reads them when it chooses the
// window's pixel format.
SDL_Window* OpenWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Every picture is drawn offscreen and copied up, so the window's own buffer needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Sizes below 1 are raised to 1.
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(1, options.width), std::max(1, options.height),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window == nullptr) Fail("cannot open a window");
  return window;
}

}  // namespace

class Window::Impl {
 public:
  // Members are built in the order they are declared, not as listed here: video_ comes before
  // window_, so SDL's video is running when OpenWindow is called. If a later step throws, the
  // members already built are destroyed again.
  Impl(World& world, WindowOptions options)
      : world_(world),
        options_(std::move(options)),
        window_(OpenWindow(options_)),
        context_(SDL_GL_CreateContext(window_.get())),
        router_(world) {
    if (!context_) Fail("no OpenGL 3.3 core context");
    // Pacing is the frame loop's, so swaps never wait for the display.
    SDL_GL_SetSwapInterval(0);
    // Created in the body, once the context is known to exist.
    renderer_ = std::make_unique<SceneRenderer>();
    painter_ = std::make_unique<ImGuiPainter>(options_.fontFolders, world.assetsDir() / "Resources");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // The world gets its size here, so it is right before any resize event arrives.
    world.screen().SetSize(width, height);
    // Without sound audio_ stays null, hence the test in ProcessEvents.
    if (options_.sound) audio_ = SdlAudioOutput::Open();
  }

  bool ProcessEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      // A request to close does not stop the loop; the events queued behind it still reach the
      // world.
      if (!router_.Route(event)) open = false;
    }
    // Runs on every call, so a cursor change made by the game takes effect at the next
    // ProcessEvents.
    ApplyCursor();
    if (audio_) audio_->ReleaseFinished();
    return open;
  }

  void Draw() {
    const int width = world_.screen().width();
    const int height = world_.screen().height();
    // A minimised window shows nothing.
    if (width <= 0 || height <= 0) return;
    // Cast before dividing, since whole numbers would turn 1600 / 900 into 1 instead of about
    // 1.78.
    list_.Collect(world_, static_cast<float>(width) / static_cast<float>(height));
    renderer_->Draw(list_, *frame_, width, height);
    // The GUI goes into the same target after the scene, so it lies on top and appears in
    // captures. Without a recorder the painter is given null.
    frame_->Bind(width, height);
    painter_->Paint(width, height, options_.gui != nullptr ? options_.gui->repaint() : nullptr);
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_.get(), &drawableWidth, &drawableHeight);
    // Framebuffer 0 is the window. The drawable size in pixels can differ from the screen size, so
    // the copy may stretch, which is why it filters linearly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glBlitFramebuffer(0, 0, width, height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_.get());
    drawn_ = true;
  }

  // Reads frame_ because the window's back buffer is undefined after a swap. Before the first
  // completed Draw the capture comes back as constructed; while minimised it repeats the last
  // picture drawn.
  FrameCapture Capture() const {
    FrameCapture capture;
    if (!drawn_) return capture;
    capture.width = frame_->width();
    capture.height = frame_->height();
    std::vector<Pixel> rows(static_cast<std::size_t>(capture.width) * static_cast<std::size_t>(capture.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Writes four bytes per pixel straight into rows, so Pixel must be exactly red, green, blue
    // and alpha, one byte each.
    glReadPixels(0, 0, capture.width, capture.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL reads from the bottom row up.
    capture.pixels.reserve(rows.size());
    // Copies whole rows from last to first: of three rows, 2, 1, 0, which puts the top row first
    // in the capture.
    for (int y = capture.height - 1; y >= 0; --y) {
      const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(y) * capture.width;
      capture.pixels.insert(capture.pixels.end(), begin, begin + capture.width);
    }
    return capture;
  }

  int sceneDrawCalls() const { return renderer_->drawCalls(); }

 private:
  void ApplyCursor() {
    const CursorState& cursor = world_.cursor();
    SDL_ShowCursor(cursor.visible() ? SDL_ENABLE : SDL_DISABLE);
    const bool locked = cursor.lockState() == CursorLockMode::Locked;
    // Switches relative mode only when it differs from what is wanted, not on every call.
    if ((SDL_GetRelativeMouseMode() == SDL_TRUE) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_.get(), cursor.lockState() == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }

  World& world_;
  WindowOptions options_;
  // Declared before the window and context, so it is destroyed after them and SDL's video outlasts
  // both. options_ stands earlier still because OpenWindow reads it.
  SdlVideo video_;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<void, ContextDeleter> context_;
  SdlEventRouter router_;
  // Declared after the context, so the GL objects go while it is still there. The 3D view draws
  // straight into it when no post pass follows, so it keeps a depth buffer.
  std::unique_ptr<RenderTarget> frame_ = std::make_unique<RenderTarget>(RenderTarget::Depth::WithDepth);
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<ImGuiPainter> painter_;
  std::unique_ptr<SdlAudioOutput> audio_;
  RenderList list_;
  bool drawn_ = false;
};

Window::Window(World& world, WindowOptions options) : impl_(std::make_unique<Impl>(world, std::move(options))) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Window::~Window() = default;
bool Window::ProcessEvents() { return impl_->ProcessEvents(); }
void Window::Draw() { impl_->Draw(); }
FrameCapture Window::Capture() const { return impl_->Capture(); }
int Window::sceneDrawCalls() const { return impl_->sceneDrawCalls(); }

}  // namespace engine
