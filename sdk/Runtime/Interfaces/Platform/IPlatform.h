/*
 * Gives the platform module an interface type of its own while inheriting every query from
 * IPlatformState, so module and state can be requested separately.
 */
#pragma once
// The platform module.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Platform/IPlatformState.h"

namespace brenwick5::VorlenGames::Interfaces {

class IPlatform : public IPlatformState {};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPlatform>) {
  return "brenwick5.VorlenGames.Interfaces.IPlatform";
}

}  // namespace brenwick5::VorlenGames::Interfaces
