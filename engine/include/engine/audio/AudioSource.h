#pragma once
// Plays clips at its object: one clip of its own (Play, Stop, Pause, loop) and any number of
// one-shots laid over it. Sound runs on real time, so it goes on while the game's time stands
// still; only the listener's pause holds it. Disabling the source stops everything it plays.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 flat, 1 fully three-dimensional; clamped to 0..1.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // The mixer it plays through, or null.
  const std::shared_ptr<AudioMixer>& output() const { return output_; }
  void SetOutput(std::shared_ptr<AudioMixer> mixer) { output_ = std::move(mixer); }

  // Starts the clip from its beginning, restarting it when it plays. Nothing without a clip; a
  // warning on a disabled source.
  void Play();
  // Plays `clip` once over whatever the source plays, at volume × `volumeScale`.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The source's own clip is playing and not paused (one-shots do not count).
  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the source's own clip.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(TypeBuilder<AudioSource>& type);

 private:
  struct OneShot {
    std::uint64_t voice;
    float scale;
    float remaining;
    float gainSent;
  };

  bool CanPlay(const char* what) const;
  std::uint64_t StartVoice(const std::shared_ptr<AudioClip>& clip, float gain, bool loop, bool oneShot);
  void StopMainVoice();
  float Gain(float scale) const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  float spatialBlend_ = 0.0f;
  bool playOnAwake_ = true;
  bool mute_ = false;
  std::shared_ptr<AudioMixer> output_;

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::uint64_t voice_ = 0;
  float gainSent_ = 0.0f;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
