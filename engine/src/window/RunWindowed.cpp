/*
 * Runs the game loop in a window and can test beforehand whether a display can be opened. Each
 * turn handles events, advances the world, draws, and then sleeps for whatever the pacer says is
 * left of the frame's period. The loop ends when event handling returns false or the application
 * asks to quit.
 */
#include "engine/window/RunWindowed.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "FramePacer.h"
#include "SdlVideo.h"
#include "engine/core/Clock.h"
#include "engine/window/Window.h"
#include "engine/window/WindowError.h"

namespace engine {
namespace {

constexpr int kFallbackRefreshRate = 60;

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// SDL reports a rate of 0 when it doesn't know it, which gets the fallback just like a failed
// query.
int RefreshRate() {
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return kFallbackRefreshRate;
}

}  // namespace

bool DisplayAvailable() {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
  // The variable may name a display that is gone (a closed session, a forwarded one without a server).
  try {
    // Constructing the object is the test; it is destroyed again on return.
    SdlVideo video;
    return true;
  } catch (const WindowError&) {
    return false;
  }
}

int RunWindowed(World& world, const WindowOptions& options) {
  Window window(world, options);
  FramePacer pacer;
  SteadyClock wall;
  const int refreshRate = RefreshRate();
  while (window.ProcessEvents()) {
    world.Frame();
    // Checked between the frame and the drawing, so the frame that asks to quit isn't drawn.
    if (world.application().quitRequested()) break;
    window.Draw();
    // Read anew each turn, so a change made by the game takes effect at once. A target of 30 gives
    // a period of 1/30 s; 0 or a negative one follows the display, 1/60 s at 60 Hz.
    const int rate = world.time().targetFrameRate;
    const double period = 1.0 / (rate > 0 ? rate : refreshRate);
    const double wait = pacer.Delay(wall.Now(), period);
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return 0;
}

}  // namespace engine
