#pragma once
// Today's local date and time, and the holiday it falls in.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Time/HolidayType.h"
#include "Runtime/Support/LocalDateTime.h"

namespace brenwick5::VorlenGames::Interfaces {

class IDateTimeState {
 public:
  virtual ~IDateTimeState() = default;

  virtual Support::LocalDateTime CurrentDate() const = 0;
  virtual HolidayType CurrentHoliday() const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDateTimeState>) {
  return "brenwick5.VorlenGames.Interfaces.IDateTimeState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
