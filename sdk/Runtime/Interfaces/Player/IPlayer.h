/*
 * Adds the sign-in request to the read-only player state, so code that merely reads the player can
 * depend on IPlayerState alone.
 */
#pragma once
// The player module: sign-in on the platform.

#include <functional>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Player/IPlayerState.h"

namespace brenwick5::VorlenGames::Interfaces {

class IPlayer : public IPlayerState {
 public:
  // The outcome is delivered through the callbacks, since the call itself returns nothing.
  virtual void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> onError) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPlayer>) {
  return "brenwick5.VorlenGames.Interfaces.IPlayer";
}

}  // namespace brenwick5::VorlenGames::Interfaces
