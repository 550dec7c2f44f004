#pragma once
// Routines and engine callbacks for the SDK's plain objects, through an EngineCallbackProxy that
// it creates on a new object "EngineCallbackProxy", kept across scene loads. The SDK makes one;
// each one constructed makes one more object. Needs a current engine world.
//
// Routines belong to the proxy's object and end with it: once the object is gone, starting a
// routine runs nothing and returns an empty handle, and stopping does nothing. Handlers live in
// lists shared with the proxy, so adding and removing stays safe then, and from other threads.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Modules/Core/EventDispatcher/EngineCallbackEvents.h"
#include "Runtime/Modules/Core/EventDispatcher/EngineCallbackProxy.h"

namespace brenwick5::VorlenGames::CoreModules {

class EventDispatcher final : public CoreInterfaces::IEventDispatcher {
 public:
  EventDispatcher();

  CoreInterfaces::RoutineHandle StartRoutine(engine::Routine&& routine) override;
  CoreInterfaces::RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) override;
  void StopRoutine(CoreInterfaces::RoutineHandle routine) override;

  void AddStarted(Support::Delegate<> handler) override;
  void RemoveStarted(Support::Delegate<> handler) override;
  void AddGuiPass(Support::Delegate<> handler) override;
  void RemoveGuiPass(Support::Delegate<> handler) override;
  void AddLateFrame(Support::Delegate<> handler) override;
  void RemoveLateFrame(Support::Delegate<> handler) override;
  void AddFocusChanged(Support::Delegate<bool> handler) override;
  void RemoveFocusChanged(Support::Delegate<bool> handler) override;
  void AddPauseChanged(Support::Delegate<bool> handler) override;
  void RemovePauseChanged(Support::Delegate<bool> handler) override;
  void AddDestroyed(Support::Delegate<> handler) override;
  void RemoveDestroyed(Support::Delegate<> handler) override;

 private:
  explicit EventDispatcher(EngineCallbackProxy& created);

  const engine::Ref<EngineCallbackProxy> proxy;
  const std::shared_ptr<EngineCallbackEvents> events;
};

}  // namespace brenwick5::VorlenGames::CoreModules
