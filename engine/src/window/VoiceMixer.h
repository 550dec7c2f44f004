#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Mixes the voices the sources start into one stereo stream at the output's sample rate:
// each clip resampled, times its gain, all times the listener's volume. Not thread-safe: the
// audio device's thread and the game's take turns under the device's lock.
//
// Clips are engine objects, whose lifetime is the game thread's business: a voice that ends
// while mixing keeps its clip until TakeFinished hands it back.
class VoiceMixer {
 public:
  explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

  void Start(const AudioVoice& voice);
  // The stopped voice's clip, for the caller to let go of; null for a voice not playing.
  std::shared_ptr<const AudioClip> Stop(std::uint64_t id);
  void Pause(std::uint64_t id, bool paused);
  void SetGain(std::uint64_t id, float gain);
  // Volumes outside 0 to 1 play at the nearest of the two.
  void SetListener(float volume, bool paused);

  // Writes `frames` stereo frames (left, right). While the listener is paused the output is
  // silent and no voice moves on.
  void Mix(float* out, int frames);
  // The clips of voices that came to the end of their clip since the last call.
  std::vector<std::shared_ptr<const AudioClip>> TakeFinished();

  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    std::uint64_t id;
    std::shared_ptr<const AudioClip> clip;
    double position;  // in the clip's frames
    double step;      // clip frames per output frame
    float gain;
    bool loop;
    bool paused;
  };

  Voice* Find(std::uint64_t id);
  void MixVoice(Voice& voice, float* out, int frames) const;

  int outputRate_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  std::vector<Voice> voices_;
  std::vector<std::shared_ptr<const AudioClip>> finished_;
};

}  // namespace engine
