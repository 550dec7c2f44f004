#pragma once
// Which loader serves addressable content; here Engine is 1, not 0.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class AddressablesProvider : std::int32_t {
  None = 0,
  Engine = 1,
};

constexpr auto EnumMembers(AddressablesProvider) {
  using enum AddressablesProvider;
  return std::to_array<Support::EnumMember<AddressablesProvider>>({
      {None, "None"},
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
