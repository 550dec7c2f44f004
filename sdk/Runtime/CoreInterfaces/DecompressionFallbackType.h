#pragma once
// How a hosted build falls back when the host cannot decompress it.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class DecompressionFallbackType : std::int32_t {
  Automatic = 0,
  FromProject = 1,
  ForceOn = 2,
  ForceOff = 3,
};

constexpr auto EnumMembers(DecompressionFallbackType) {
  using enum DecompressionFallbackType;
  return std::to_array<Support::EnumMember<DecompressionFallbackType>>({
      {Automatic, "Automatic"},
      {FromProject, "FromProject"},
      {ForceOn, "ForceOn"},
      {ForceOff, "ForceOff"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
