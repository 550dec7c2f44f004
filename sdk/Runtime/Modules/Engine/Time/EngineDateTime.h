#pragma once
// Today's local date and time, read at each call; no holiday is ever current.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Time/IDateTimeState.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineDateTime final : public Interfaces::IDateTimeState {
 public:
  Support::LocalDateTime CurrentDate() const override;
  Interfaces::HolidayType CurrentHoliday() const override { return Interfaces::HolidayType::None; }
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineDateTime>) {
  return "brenwick5.VorlenGames.EngineModules.EngineDateTime";
}

}  // namespace brenwick5::VorlenGames::EngineModules
