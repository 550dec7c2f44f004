#pragma once
// The time module: time scale and date in one.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Time/IDateTimeState.h"
#include "Runtime/Interfaces/Time/ITimeScaleState.h"

namespace brenwick5::VorlenGames::Interfaces {

class ITime : public ITimeScaleState, public IDateTimeState {};

constexpr std::string_view FullTypeNameOf(std::type_identity<ITime>) {
  return "brenwick5.VorlenGames.Interfaces.ITime";
}

}  // namespace brenwick5::VorlenGames::Interfaces
