/*
 * Takes shared ownership of the two time parts and refuses a null one, so that the forwarding
 * methods can use them without a check.
 */
#include "Runtime/Modules/Common/Time/TimeFacade.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {

TimeFacade::TimeFacade(std::shared_ptr<Interfaces::ITimeScaleState> timeScaleState,
                       std::shared_ptr<Interfaces::IDateTimeState> dateTimeState)
    : timeScaleState(std::move(timeScaleState)), dateTimeState(std::move(dateTimeState)) {
  // Tests the members, since the parameters of the same names are moved from.
  if (!this->timeScaleState) throw Support::ArgumentNullException("timeScaleState");
  if (!this->dateTimeState) throw Support::ArgumentNullException("dateTimeState");
}

}  // namespace brenwick5::VorlenGames::CommonModules
