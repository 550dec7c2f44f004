#pragma once
// Receives the application's focus and pause changes and turns them into SDK pause requests.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::CoreInterfaces {

class IPauseEvents {
 public:
  virtual ~IPauseEvents() = default;

  virtual void OnFocusChanged(bool focus) = 0;
  virtual void OnPauseChanged(bool pause) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPauseEvents>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IPauseEvents";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
