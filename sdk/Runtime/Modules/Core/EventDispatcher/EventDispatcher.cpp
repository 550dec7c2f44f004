/*
 * Serves routine calls and handler calls by two separate paths that start from one proxy. Routine
 * calls go through a reference that is checked on each use, because the component can be gone.
 * Handler calls go straight to the shared lists, which the dispatcher keeps alive itself. The
 * public constructor creates the proxy and hands it to the private one, which takes both members
 * from it.
 */
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "Runtime/Modules/Core/EventDispatcher/StartWithDelayRoutine.h"

namespace brenwick5::VorlenGames::CoreModules {
namespace {

EngineCallbackProxy& CreateProxy() {
  engine::GameObject& host = engine::GameObject::Create("EngineCallbackProxy");
  EngineCallbackProxy& proxy = host.AddComponent<EngineCallbackProxy>();
  // Without this the next scene load would destroy the host, ending its routines and all engine
  // callbacks to the SDK.
  engine::DontDestroyOnLoad(&host);
  return proxy;
}

}  // namespace

EventDispatcher::EventDispatcher() : EventDispatcher(CreateProxy()) {}

// Copies the shared pointer to the lists, so they outlive the component.
EventDispatcher::EventDispatcher(EngineCallbackProxy& created) : proxy(&created), events(created.Events()) {}

CoreInterfaces::RoutineHandle EventDispatcher::StartRoutine(engine::Routine&& routine) {
  EngineCallbackProxy* host = proxy.get();
  // The routine is not moved from here, so it stays with the caller and its body never gets to
  // run.
  if (host == nullptr) return {};
  // Only the id is kept; StopRoutine rebuilds the engine's handle from it.
  return CoreInterfaces::RoutineHandle(host->StartCoroutine(std::move(routine)).id);
}

CoreInterfaces::RoutineHandle EventDispatcher::StartWithDelay(std::function<void()> action, float delaySeconds) {
  return StartRoutine(StartWithDelayRoutine(std::move(action), delaySeconds));
}

void EventDispatcher::StopRoutine(CoreInterfaces::RoutineHandle routine) {
  // Lets a caller pass back the empty handle that a failed start returned, without checking it
  // first.
  if (!routine) return;
  if (EngineCallbackProxy* host = proxy.get()) host->StopCoroutine(engine::RoutineHandle{routine.Id()});
}

void EventDispatcher::AddStarted(Support::Delegate<> handler) { events->StartedEvent.Add(handler); }
void EventDispatcher::RemoveStarted(Support::Delegate<> handler) { events->StartedEvent.Remove(handler); }
void EventDispatcher::AddGuiPass(Support::Delegate<> handler) { events->GuiPassEvent.Add(handler); }
void EventDispatcher::RemoveGuiPass(Support::Delegate<> handler) { events->GuiPassEvent.Remove(handler); }
void EventDispatcher::AddLateFrame(Support::Delegate<> handler) { events->LateFrameEvent.Add(handler); }
void EventDispatcher::RemoveLateFrame(Support::Delegate<> handler) { events->LateFrameEvent.Remove(handler); }
void EventDispatcher::AddFocusChanged(Support::Delegate<bool> handler) { events->FocusChangedEvent.Add(handler); }
void EventDispatcher::RemoveFocusChanged(Support::Delegate<bool> handler) {
  events->FocusChangedEvent.Remove(handler);
}
void EventDispatcher::AddPauseChanged(Support::Delegate<bool> handler) { events->PauseChangedEvent.Add(handler); }
void EventDispatcher::RemovePauseChanged(Support::Delegate<bool> handler) {
  events->PauseChangedEvent.Remove(handler);
}
void EventDispatcher::AddDestroyed(Support::Delegate<> handler) { events->DestroyedEvent.Add(handler); }
void EventDispatcher::RemoveDestroyed(Support::Delegate<> handler) { events->DestroyedEvent.Remove(handler); }

}  // namespace brenwick5::VorlenGames::CoreModules
