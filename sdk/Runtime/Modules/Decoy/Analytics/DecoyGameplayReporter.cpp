/*
 * Publishes a logger event for each start and stop without pairing them: a stop with no start, or
 * two starts in a row, are logged just the same.
 */
#include "Runtime/Modules/Decoy/Analytics/DecoyGameplayReporter.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyGameplayReporter::DecoyGameplayReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  // Tests the member, since the moved-from parameter that hides its name is null by now.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyGameplayReporter::GameplayStart() {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, "GameplayStart called."));
}

void DecoyGameplayReporter::GameplayStop() {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, "GameplayStop called."));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
