/*
 * Handles the game-ready call in a fixed order, log line first and host hook second, leaving only
 * the hook to the concrete platform class.
 */
#include "Runtime/Modules/Common/GameReady/GameReadyWrapper.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {

GameReadyWrapper::GameReadyWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void GameReadyWrapper::GameIsReady() {
  // Published before the hook runs, so the call is on record even if the hook throws.
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, "GameIsReady called."));
  if (!engine::Application::isEditor()) GameIsReadyExtern();
}

}  // namespace brenwick5::VorlenGames::CommonModules
