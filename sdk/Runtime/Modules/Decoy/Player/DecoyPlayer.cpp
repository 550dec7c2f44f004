/*
 * Answers a sign-in request by logging it and then calling the error callback before returning, so
 * a caller must be ready for failure inside its own call.
 */
#include "Runtime/Modules/Decoy/Player/DecoyPlayer.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyPlayer::DecoyPlayer(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyPlayer::InvokeAuthorization(std::function<void()>, std::function<void()> onError) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, "InvokeAuthorization is called."));
  // An empty callback is skipped, as calling it would throw std::bad_function_call.
  if (onError) onError();
}

}  // namespace brenwick5::VorlenGames::DecoyModules
