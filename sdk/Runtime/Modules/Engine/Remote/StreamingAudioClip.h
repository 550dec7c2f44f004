#pragma once
// A clip from the streaming-assets folder, by the relative path it was asked for.

#include <memory>
#include <string>

#include "Runtime/CoreInterfaces/RoutineHandle.h"
#include "engine/audio/AudioClip.h"

namespace brenwick5::VorlenGames::EngineModules {

struct StreamingAudioClip {
  std::string filePath;
  CoreInterfaces::RoutineHandle routine;
  std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace brenwick5::VorlenGames::EngineModules
