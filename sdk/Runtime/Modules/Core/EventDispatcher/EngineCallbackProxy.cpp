/*
 * Turns each engine callback into a synchronous raise of its handler list, so handlers run inside
 * the engine's call, and an exception from one of them leaves through that call.
 */
#include "Runtime/Modules/Core/EventDispatcher/EngineCallbackProxy.h"

namespace brenwick5::VorlenGames::CoreModules {

void EngineCallbackProxy::Start() { events->StartedEvent.Raise(); }

void EngineCallbackProxy::OnApplicationFocus(bool hasFocus) { events->FocusChangedEvent.Raise(hasFocus); }

void EngineCallbackProxy::OnApplicationPause(bool paused) { events->PauseChangedEvent.Raise(paused); }

void EngineCallbackProxy::OnGUI() { events->GuiPassEvent.Raise(); }

void EngineCallbackProxy::LateUpdate() { events->LateFrameEvent.Raise(); }

void EngineCallbackProxy::OnDestroy() { events->DestroyedEvent.Raise(); }

}  // namespace brenwick5::VorlenGames::CoreModules
