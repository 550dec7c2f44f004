#pragma once

namespace engine {

// Holds SDL's video subsystem while it lives (SDL counts the holders). Throws WindowError when
// there is no display, which includes SDL falling back to a driver that shows nothing.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace engine
