/*
 * Puts two separately supplied parts behind the single ITime interface. It caches nothing: a
 * getter asks its part on every call, so it returns what the part reports at that moment.
 */
#pragma once
// The time module: time scale and date, each forwarded unchanged to the part that provides it.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Time/ITime.h"

namespace brenwick5::VorlenGames::CommonModules {

class TimeFacade final : public Interfaces::ITime {
 public:
  TimeFacade(std::shared_ptr<Interfaces::ITimeScaleState> timeScaleState,
             std::shared_ptr<Interfaces::IDateTimeState> dateTimeState);

  float Scale() const override { return timeScaleState->Scale(); }
  void SetScale(float value) override { timeScaleState->SetScale(value); }
  Support::LocalDateTime CurrentDate() const override { return dateTimeState->CurrentDate(); }
  Interfaces::HolidayType CurrentHoliday() const override { return dateTimeState->CurrentHoliday(); }

 private:
  // Set once in the constructor, which throws on null; no method here replaces them.
  std::shared_ptr<Interfaces::ITimeScaleState> timeScaleState;
  std::shared_ptr<Interfaces::IDateTimeState> dateTimeState;
};

// The argument only selects the overload by type, so the name can be had at compile time without a
// TimeFacade object.
constexpr std::string_view FullTypeNameOf(std::type_identity<TimeFacade>) {
  return "brenwick5.VorlenGames.CommonModules.TimeFacade";
}

}  // namespace brenwick5::VorlenGames::CommonModules
