/*
 * Keeps one volume and one pause flag for the whole process and sends both to the installed back
 * end on every set. Without one they are just stored, and AudioBackend::Install passes them on
 * later.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

float listenerVolume = 1.0f;
bool listenerPaused = false;

void Tell() {
  if (AudioBackend* backend = AudioBackend::Installed()) backend->SetListener(listenerVolume, listenerPaused);
}

}  // namespace

float AudioListener::volume() { return listenerVolume; }

void AudioListener::SetVolume(float volume) {
  listenerVolume = volume;
  Tell();
}

bool AudioListener::pause() { return listenerPaused; }

void AudioListener::SetPause(bool paused) {
  listenerPaused = paused;
  Tell();
}

}  // namespace engine
