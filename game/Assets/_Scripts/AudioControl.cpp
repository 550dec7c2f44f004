/*
 * Sends both the saved choice at start and each toggle through SetAudio, which sets the button's
 * sprite, the mixer and the save together so that the three agree.
 */
#include "_Scripts/AudioControl.h"

#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Application.h"
#include "engine/core/MissingReferenceError.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

namespace {
constexpr const char* kSoundKey = "sound";
// At 0 decibels the mixer passes the sound on at its own level.
constexpr float kOnDecibels = 0.0f;
}  // namespace

void AudioControl::Describe(engine::TypeBuilder<AudioControl>& type) {
  type.Field("audioOn", &AudioControl::audioOn)
      .Field("audioOff", &AudioControl::audioOff)
      .Field("audioButton", &AudioControl::audioButton)
      .Field("mixer", &AudioControl::mixer)
      .Field("mixerParameter", &AudioControl::mixerParameter)
      .Operation("ToggleSound", &AudioControl::ToggleSound)
      .Operation("OpenURL", &AudioControl::OpenURL);
}

void AudioControl::Start() {
  bool sound = true;
  const auto prefs = VorlenSDK::Prefs();
  // The key is looked for first, so a player with no saved choice starts with sound on, whatever
  // default GetBool is given here.
  if (prefs->HasKey(kSoundKey)) sound = prefs->GetBool(kSoundKey, false);
  SetAudio(sound);
}

void AudioControl::SetAudio(bool isOn) {
  audioButton->SetSprite(isOn ? audioOn : audioOff);
  // The mixer is an asset, not a handle: an absent one is reported like a missing reference.
  if (!mixer) engine::MissingReferenceError::Throw(typeid(engine::AudioMixer));
  mixer->SetFloat(mixerParameter, isOn ? kOnDecibels : engine::AudioMixer::kSilentDecibels);
  VorlenSDK::Prefs()->SetBool(kSoundKey, isOn, true);
}

void AudioControl::ToggleSound() {
  // The saved value, not the sprite or the mixer, is what gets flipped; a missing key counts as
  // on, so the toggle then mutes.
  const bool isOn = !VorlenSDK::Prefs()->GetBool(kSoundKey, true);
  SetAudio(isOn);
  VorlenSDK::Prefs()->SetBool(kSoundKey, isOn, true);
}

void AudioControl::OpenURL(const std::string& url) { engine::Application::OpenURL(url); }

}  // namespace game
