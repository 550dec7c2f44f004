#pragma once
// Which service backs the audio module; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class AudioProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(AudioProvider) {
  using enum AudioProvider;
  return std::to_array<Support::EnumMember<AudioProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
