/*
 * Builds the time module from a time scale part and a date-time part. CreateTimeFactory stores the
 * builders and must run before CreateTime, which registers each part on its own and then wraps
 * both in a TimeFacade.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Common/Time/TimeFacade.h"
#include "Runtime/Modules/Engine/Time/EngineDateTime.h"
#include "Runtime/Modules/Engine/Time/EngineTimeScale.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateTimeFactory(Interfaces::TimeScaleProvider, Interfaces::DateTimeProvider) {
  timeScaleFactory = [this]() -> std::shared_ptr<Interfaces::ITimeScaleState> {
    return std::make_shared<EngineModules::EngineTimeScale>(Resolve<IEventAggregator>());
  };
  dateTimeFactory = []() -> std::shared_ptr<Interfaces::IDateTimeState> {
    return std::make_shared<EngineModules::EngineDateTime>();
  };
}

std::shared_ptr<Interfaces::ITime> BootstrapFactory::CreateTime() {
  auto timeScale = timeScaleFactory();
  // Registration comes before the std::move below, which may leave timeScale and dateTime empty.
  container->Register<Interfaces::ITimeScaleState>(timeScale);
  auto dateTime = dateTimeFactory();
  container->Register<Interfaces::IDateTimeState>(dateTime);
  // The facade itself is returned unregistered.
  return std::make_shared<CommonModules::TimeFacade>(std::move(timeScale), std::move(dateTime));
}

}  // namespace brenwick5::VorlenGames::FactoryModules
