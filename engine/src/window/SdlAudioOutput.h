#pragma once

#include <SDL.h>

#include <memory>

#include "VoiceMixer.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays the sources' voices through the default audio device. While it lives it is the
// installed back end; it puts the previous one back when it goes.
class SdlAudioOutput final : public AudioBackend {
 public:
  // Null, with a warning, when the machine has no audio device to play on.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void StartVoice(const AudioVoice& voice) override;
  void StopVoice(std::uint64_t id) override;
  void PauseVoice(std::uint64_t id, bool paused) override;
  void SetVoiceGain(std::uint64_t id, float gain) override;
  void SetListener(float volume, bool paused) override;

  // Lets go of the clips of voices that have ended, on the game's thread. Call once a frame.
  void ReleaseFinished();

 private:
  static constexpr int kRate = 48000;

  SdlAudioOutput();
  static void Fill(void* self, Uint8* stream, int length);

  // Holds the device's thread off the mixer for its lifetime.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;
  AudioBackend* previous_ = nullptr;
};

}  // namespace engine
