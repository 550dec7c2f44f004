/*
 * Passes two application signals on as one kind of shared event. The constructor hooks a handler
 * for each to the dispatcher and the destructor takes both off; in between, each call publishes at
 * once. No state is kept, so the two signals are not combined here, and the event source tells a
 * receiver which one spoke.
 */
#include "Runtime/Modules/Engine/PauseEvents/EnginePauseEvents.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/Delegate.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::EngineModules {
namespace {

using CoreInterfaces::EventSource;
using Handler = Support::Delegate<bool>;

}  // namespace

EnginePauseEvents::EnginePauseEvents(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                     std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher)
    : eventAggregator(std::move(eventAggregator)), eventDispatcher(std::move(eventDispatcher)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
  this->eventDispatcher->AddFocusChanged(Handler::Bind<&EnginePauseEvents::OnFocusChanged>(*this));
  this->eventDispatcher->AddPauseChanged(Handler::Bind<&EnginePauseEvents::OnPauseChanged>(*this));
}

EnginePauseEvents::~EnginePauseEvents() {
  // Built again from the same method and object as in the constructor, so that they name the
  // handlers added there. Left in place, they would have the dispatcher call a destroyed object.
  eventDispatcher->RemoveFocusChanged(Handler::Bind<&EnginePauseEvents::OnFocusChanged>(*this));
  eventDispatcher->RemovePauseChanged(Handler::Bind<&EnginePauseEvents::OnPauseChanged>(*this));
}

void EnginePauseEvents::OnFocusChanged(bool focus) {
  // Focus runs opposite to pause, hence the negation: OnFocusChanged(false) publishes true, while
  // OnPauseChanged(true) passes its value on as it is.
  eventAggregator->Publish(CoreModules::PauseSharedEvent::CreatePauseValue(EventSource::ApplicationFocus, !focus));
}

void EnginePauseEvents::OnPauseChanged(bool pause) {
  eventAggregator->Publish(CoreModules::PauseSharedEvent::CreatePauseValue(EventSource::ApplicationPause, pause));
}

}  // namespace brenwick5::VorlenGames::EngineModules
