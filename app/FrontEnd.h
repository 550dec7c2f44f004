#pragma once
// Where a run shows itself: in a window, or headless with a summary at the end.

#include "CommandLine.h"
#include "engine/core/World.h"
#include "engine/gui/GuiRecorder.h"

namespace arena {

enum class FrontEnd { Window, Headless };

// --headless forbids a window and --window demands one; otherwise a window wherever a display is.
FrontEnd ChooseFrontEnd(const Options& options);

// Plays the world in a window, with the recorder's GUI passes painted over the game, until the
// player closes it or the game quits; the caller then ends the application by destroying the
// world. Returns the exit status; throws engine::WindowError when no window can be opened.
int RunInWindow(engine::World& world, const engine::GuiRecorder& gui);

}  // namespace arena
