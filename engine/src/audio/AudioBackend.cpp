#include "engine/audio/AudioBackend.h"

#include <utility>

#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

AudioBackend* installed = nullptr;

}  // namespace

AudioBackend* AudioBackend::Install(AudioBackend* backend) {
  AudioBackend* previous = std::exchange(installed, backend);
  // A new back end starts from the listener as it is, not from its own defaults.
  if (backend != nullptr) backend->SetListener(AudioListener::volume(), AudioListener::pause());
  return previous;
}

AudioBackend* AudioBackend::Installed() { return installed; }

}  // namespace engine
