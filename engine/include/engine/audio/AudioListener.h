#pragma once
// The ear of the game: one global volume and one pause flag for every sound. While paused, no
// source advances and no source's sound is heard; sources keep their playing state.

namespace engine {

class AudioListener {
 public:
  static float volume();
  // Taken as given (the SDK passes values unchecked); the back end decides what it can play.
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
