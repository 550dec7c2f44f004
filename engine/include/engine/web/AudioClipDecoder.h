#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioType.h"

namespace engine {

// Turns a whole audio file held in memory into a clip with its samples.
class AudioClipDecoder {
 public:
  // WAV, Ogg Vorbis or MP3 as `type` says, and the content must be of that type; Unknown takes
  // whatever encoding the content turns out to have. Throws ContentDecodeError otherwise, or
  // when the content is damaged or holds no sound.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, AudioType type, std::string name);
};

}  // namespace engine
