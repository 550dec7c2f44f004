#pragma once
// What a streaming-assets path says about itself.

#include <string_view>

#include "engine/audio/AudioType.h"

namespace brenwick5::VorlenGames::EngineModules {

class StreamingExtensions {
 public:
  // By the file name's extension in any case: .ogg, .wav and .mp3; anything else, or none, is
  // Unknown and the content decides.
  static engine::AudioType DetermineAudioType(std::string_view filePath);
  // False for a path that is rooted, starts with a drive or a scheme, or climbs out of the folder
  // it is joined to once "." and ".." are resolved; '\\' counts as a separator as well as '/'.
  static bool StaysInsideFolder(std::string_view relativePath);
};

}  // namespace brenwick5::VorlenGames::EngineModules
