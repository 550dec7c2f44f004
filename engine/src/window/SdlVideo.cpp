#include "SdlVideo.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/window/WindowError.h"

namespace engine {

SdlVideo::SdlVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name != nullptr ? name : "";
  // Without a display SDL may still start one of these, and the game would play unseen.
  if (driver == "dummy" || driver == "offscreen") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("no display: only the " + std::string(driver) + " video driver is available");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace engine
