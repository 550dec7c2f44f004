/*
 * Enters the audio classes in the global type registry, each under the name by which it can then
 * be looked up.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
  auto& registry = TypeRegistry::Global();
  registry.Register<AudioClip>("AudioClip");
  registry.Register<AudioMixer>("AudioMixer");
  registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
