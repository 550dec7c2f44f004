/*
 * Settles window or headless from the flags, asking for a display only when neither flag decides,
 * and hands windowed play to the engine.
 */
#include "FrontEnd.h"

#include "engine/window/RunWindowed.h"

namespace arena {

FrontEnd ChooseFrontEnd(const Options& options) {
  if (options.headless) return FrontEnd::Headless;
  if (options.window) return FrontEnd::Window;
  return engine::DisplayAvailable() ? FrontEnd::Window : FrontEnd::Headless;
}

int RunInWindow(engine::World& world, const engine::GuiRecorder& gui) {
  return engine::RunWindowed(world, {.gui = &gui});
}

}  // namespace arena
