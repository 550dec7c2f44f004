/*
 * Gives the audio module its own type without adding members to IAudioState.
 */
#pragma once
// The audio module.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Audio/IAudioState.h"

namespace brenwick5::VorlenGames::Interfaces {

class IAudio : public IAudioState {};

// Tags ignore inheritance, so IAudio needs its own overload.
constexpr std::string_view FullTypeNameOf(std::type_identity<IAudio>) {
  return "brenwick5.VorlenGames.Interfaces.IAudio";
}

}  // namespace brenwick5::VorlenGames::Interfaces
