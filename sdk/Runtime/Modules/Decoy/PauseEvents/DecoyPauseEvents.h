#pragma once
// Pause events where the profile wants none: it hooks nothing, so focus and pause changes never
// pause the SDK.

#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IPauseEvents.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyPauseEvents final : public CoreInterfaces::IPauseEvents {
 public:
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool) override {}
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyPauseEvents>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyPauseEvents";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
