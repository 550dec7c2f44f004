#pragma once
// Where sound goes. Sources keep the playing state (what plays, for how long, paused or not) and
// tell the back end about every voice they start, stop, pause or change; a back end only makes
// the sound. One back end is installed for the process; with none, sources play silently.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

struct AudioVoice {
  std::uint64_t id = 0;  // unique for the process
  std::string source{};  // the source's object name, for logs and tests
  std::shared_ptr<const AudioClip> clip{};
  float gain = 1.0f;  // source volume × one-shot scale × mixer, 0 when muted; not the listener's
  float spatialBlend = 0.0f;
  Vector3 position{};
  bool loop = false;
  bool oneShot = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A voice that is not stopped ends by itself at the end of its clip unless it loops.
  virtual void StartVoice(const AudioVoice& voice) = 0;
  virtual void StopVoice(std::uint64_t id) = 0;
  virtual void PauseVoice(std::uint64_t id, bool paused) = 0;
  virtual void SetVoiceGain(std::uint64_t id, float gain) = 0;
  // The listener's global volume and pause.
  virtual void SetListener(float volume, bool paused) = 0;

  // Non-owning; the back end must outlive its installation. It is told the listener's state at
  // once. Returns the previous one.
  static AudioBackend* Install(AudioBackend* backend);
  static AudioBackend* Installed();
};

}  // namespace engine
