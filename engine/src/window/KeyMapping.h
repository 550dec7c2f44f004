#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

// The engine key for a keyboard event: by the letter the layout gives the key, else (a layout
// without Latin letters) by where the key sits on a US keyboard. Keys the engine does not know
// give nothing.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode symbol, SDL_Scancode scancode);

}  // namespace engine
