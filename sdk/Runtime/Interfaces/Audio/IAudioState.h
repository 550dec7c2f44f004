/*
 * Pairs a getter and a setter for each of two audio settings, which IAudio inherits unchanged.
 */
#pragma once
// The SDK's master volume and audio pause.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IAudioState {
 public:
  virtual ~IAudioState() = default;

  virtual float Volume() const = 0;
  virtual void SetVolume(float value) = 0;
  // Reads the pause state; SetPause is what changes it.
  virtual bool Pause() const = 0;
  virtual void SetPause(bool value) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IAudioState>) {
  return "brenwick5.VorlenGames.Interfaces.IAudioState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
