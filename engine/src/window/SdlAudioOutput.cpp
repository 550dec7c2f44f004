/*
 * Feeds an audio device from a mixer that two threads share. SDL calls Fill on its own thread to
 * have the next stretch mixed, while the other methods change voices from the caller's side under
 * the device lock. Open sets things up in a fixed order: subsystem, device, installation as the
 * back end, and only then playback.
 */
#include "SdlAudioOutput.h"

#include <string>

#include "engine/console/Debug.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  // A failed start returns before the object exists, so its destructor doesn't shut down a
  // subsystem that never started.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  // From here on an early return destroys the object, which also closes the audio subsystem.
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  // Counted in stereo frames: 1024 at 48000 per second is about 21 ms for each callback.
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::Fill;
  wanted.userdata = output.get();
  // No changes allowed: SDL converts to whatever the device takes, so the mixer's format holds.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) {
    Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  output->previous_ = AudioBackend::Install(output.get());
  // SDL opens devices paused, so the callback doesn't run until this line.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::SdlAudioOutput() : mixer_(kRate) {}

SdlAudioOutput::~SdlAudioOutput() {
  // If another back end has been installed since, it stays in place.
  if (AudioBackend::Installed() == this) AudioBackend::Install(previous_);
  // Closing stops the callback before the mixer, a member, is destroyed after this body.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, Uint8* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // The length is in bytes and a stereo frame of floats takes 8, so 8192 bytes ask for 1024
  // frames.
  output->mixer_.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::StartVoice(const AudioVoice& voice) {
  Lock lock(device_);
  mixer_.Start(voice);
}

void SdlAudioOutput::StopVoice(std::uint64_t id) {
  // Declared outside the block so it outlives the lock: freeing a clip may take time, and the
  // audio thread would have to wait for it.
  std::shared_ptr<const AudioClip> clip;
  {
    Lock lock(device_);
    clip = mixer_.Stop(id);
  }
  // The clip is let go of here, outside the lock.
}

void SdlAudioOutput::PauseVoice(std::uint64_t id, bool paused) {
  Lock lock(device_);
  mixer_.Pause(id, paused);
}

void SdlAudioOutput::SetVoiceGain(std::uint64_t id, float gain) {
  Lock lock(device_);
  mixer_.SetGain(id, gain);
}

void SdlAudioOutput::SetListener(float volume, bool paused) {
  Lock lock(device_);
  mixer_.SetListener(volume, paused);
}

void SdlAudioOutput::ReleaseFinished() {
  std::vector<std::shared_ptr<const AudioClip>> finished;
  {
    Lock lock(device_);
    finished = mixer_.TakeFinished();
  }
  // The clips are let go of here, outside the lock.
}

}  // namespace engine
