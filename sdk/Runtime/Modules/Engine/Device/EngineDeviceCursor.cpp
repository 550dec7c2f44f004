/*
 * Remembers a visibility flag and a lock mode and publishes both whenever either is set. The
 * setters store first and announce second, so the event holds the new value beside the other one
 * as it stands.
 */
#include "Runtime/Modules/Engine/Device/EngineDeviceCursor.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/CursorMasterEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineDeviceCursor::EngineDeviceCursor(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  // The parameter has the same name and was moved from, so only the member can tell whether an
  // aggregator was given.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  cursorVisible = engine::Cursor::visible();
  cursorLockMode = engine::Cursor::lockState();
}

void EngineDeviceCursor::SetCursorVisible(bool value) {
  cursorVisible = value;
  Announce();
}

void EngineDeviceCursor::SetCursorLock(engine::CursorLockMode value) {
  cursorLockMode = value;
  Announce();
}

void EngineDeviceCursor::Announce() {
  eventAggregator->Publish(CoreModules::CursorMasterEvent(cursorVisible, cursorLockMode));
}

}  // namespace brenwick5::VorlenGames::EngineModules
