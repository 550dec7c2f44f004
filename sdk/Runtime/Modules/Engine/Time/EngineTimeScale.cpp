/*
 * Remembers the requested time scale and announces each change, without writing to the engine's
 * clock itself.
 */
#include "Runtime/Modules/Engine/Time/EngineTimeScale.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/core/Time.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineTimeScale::EngineTimeScale(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  // The engine's scale is only read here; later changes made directly to the engine do not reach
  // Scale().
  scale = engine::Time::timeScale();
}

void EngineTimeScale::SetScale(float value) {
  // Stored before publishing, so a listener that reads Scale() while handling either event gets
  // the new value.
  scale = value;
  eventAggregator->Publish(
      CoreModules::LoggerSharedEvent::CreateMessage(*this, Support::Format("Time scale set to {0}.", value)));
  eventAggregator->Publish(CoreModules::TimeMasterEvent(scale));
}

}  // namespace brenwick5::VorlenGames::EngineModules
