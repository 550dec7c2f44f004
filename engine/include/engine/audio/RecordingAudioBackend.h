#pragma once
// The silent back end: plays nothing and keeps every call, for tests and headless runs.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
 public:
  enum class Call : std::uint8_t { Start, Stop, Pause, Resume, Gain, Listener };
  struct Entry {
    Call call;
    std::uint64_t voice = 0;  // 0 for listener calls
    std::string source{};     // for starts
    std::string clip{};       // for starts
    float gain = 0.0f;        // starts and gain changes; the volume for listener calls
    bool loop = false;        // starts
    bool oneShot = false;     // starts
    float spatialBlend = 0.0f;
    bool paused = false;  // listener calls
  };

  void StartVoice(const AudioVoice& voice) override;
  void StopVoice(std::uint64_t id) override;
  void PauseVoice(std::uint64_t id, bool paused) override;
  void SetVoiceGain(std::uint64_t id, float gain) override;
  void SetListener(float volume, bool paused) override;

  const std::vector<Entry>& entries() const { return entries_; }
  // The entries since the last call.
  std::vector<Entry> Take();
  // Names of the clips started, in order.
  std::vector<std::string> StartedClips() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
