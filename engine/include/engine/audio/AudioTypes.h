#pragma once

namespace engine {

// Registers the audio components and assets for scene data: AudioSource, AudioClip, AudioMixer.
// Safe to call more than once.
void RegisterAudioTypes();

}  // namespace engine
