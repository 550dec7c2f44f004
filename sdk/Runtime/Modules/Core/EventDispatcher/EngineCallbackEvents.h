#pragma once
// The handler lists that the callback proxy raises. The proxy and the dispatcher share them, so
// that adding and removing handlers never touches the engine object: it stays safe after the
// object is gone (teardown at application end) and from other threads.
//
// The engine's per-frame step has no list: nothing outside the proxy may subscribe to it.

#include "Runtime/Modules/Core/EventDispatcher/HandlerList.h"

namespace brenwick5::VorlenGames::CoreModules {

struct EngineCallbackEvents {
  HandlerList<> StartedEvent;
  HandlerList<bool> FocusChangedEvent;
  HandlerList<bool> PauseChangedEvent;
  HandlerList<> GuiPassEvent;
  HandlerList<> LateFrameEvent;
  HandlerList<> DestroyedEvent;
};

}  // namespace brenwick5::VorlenGames::CoreModules
