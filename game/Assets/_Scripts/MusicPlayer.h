#pragma once
// Background music: plays the tracks at random, never the same track twice in a row (unless
// there is only one), and starts the next whenever the source falls silent.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MusicPlayer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MusicPlayer>& type);

  void Start() override;
  void Update() override;

  std::vector<std::shared_ptr<engine::AudioClip>> musicTracks;
  engine::Ref<engine::AudioSource> audioSource;

 private:
  void PlayRandomTrack();

  // The last track chosen at random.
  int currentTrackIndex = -1;
};

}  // namespace game
