/*
 * Read-only view of the player's sign-in status, names and platform credentials. The strings are
 * returned by value, so a caller's copy does not follow later changes.
 */
#pragma once
// The signed-in player, if any.

#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IPlayerState {
 public:
  virtual ~IPlayerState() = default;

  virtual bool IsAuthorized() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Username() const = 0;
  virtual std::string PlatformId() const = 0;
  virtual std::string PlatformToken() const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPlayerState>) {
  return "brenwick5.VorlenGames.Interfaces.IPlayerState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
