#pragma once

#include "engine/core/World.h"
#include "engine/window/WindowOptions.h"

namespace engine {

// Whether a window can be opened here: a desktop session with a display, not a text console or
// a container without one.
bool DisplayAvailable();

// Plays the world in a window until the player closes it or the game quits, at the world's
// target frame rate (the display's refresh rate when none is set). The world is left for its
// owner to destroy, which ends the application with its destroy callbacks. Returns the
// process's exit status. Throws WindowError when no window can be opened.
int RunWindowed(World& world, const WindowOptions& options);

}  // namespace engine
