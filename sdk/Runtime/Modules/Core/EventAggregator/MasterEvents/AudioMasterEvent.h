#pragma once
// The audio values last set through the audio module, for the pause template to restore.

namespace brenwick5::VorlenGames::CoreModules {

struct AudioMasterEvent {
  constexpr AudioMasterEvent(float volume, bool pause) : volume(volume), pause(pause) {}

  float volume;
  bool pause;
};

}  // namespace brenwick5::VorlenGames::CoreModules
