/*
 * Picks a clip by index, sets it on the source and plays it; Start begins the first and Update
 * repeats the choice once the source is silent, while an empty list keeps both idle.
 */
#include "_Scripts/MusicPlayer.h"

#include "engine/console/Debug.h"
#include "engine/math/Random.h"

namespace game {

void MusicPlayer::Describe(engine::TypeBuilder<MusicPlayer>& type) {
  type.Field("musicTracks", &MusicPlayer::musicTracks).Field("audioSource", &MusicPlayer::audioSource);
}

void MusicPlayer::Start() {
  if (musicTracks.empty()) {
    engine::Debug::LogError("Добавьте музыкальные треки в массив!");
    return;
  }
  PlayRandomTrack();
}

// A missing source was reported at the start.
void MusicPlayer::Update() {
  if (!musicTracks.empty() && audioSource && !audioSource->isPlaying()) PlayRandomTrack();
}

void MusicPlayer::PlayRandomTrack() {
  const int count = static_cast<int>(musicTracks.size());
  int index = 0;
  if (count > 1) {
    // The starting -1 matches no index, so the first draw stands. Later, with three tracks and 1
    // current, a drawn 1 is thrown away and 0 or 2 ends the loop.
    do {
      index = engine::Random::Range(0, count);
    } while (index == currentTrackIndex);
    currentTrackIndex = index;
  }
  audioSource->SetClip(musicTracks[static_cast<std::size_t>(index)]);
  audioSource->Play();
}

}  // namespace game
