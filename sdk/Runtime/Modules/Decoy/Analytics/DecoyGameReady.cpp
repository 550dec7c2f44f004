/*
 * Publishes one logger event per signal; a repeated call logs again, as no flag remembers the
 * first.
 */
#include "Runtime/Modules/Decoy/Analytics/DecoyGameReady.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyGameReady::DecoyGameReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  // this-> is needed: the parameter of the same name is already empty after the move.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyGameReady::GameIsReady() {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, "GameIsReady called."));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
