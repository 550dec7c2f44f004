#pragma once
// Resumable routines and the engine's per-object callbacks for SDK objects, which are not
// engine components themselves.
//
// Handlers are delegates so that they can be removed again: removing takes out the last equal
// handler (same target and member), and nothing happens when there is none. The dispatcher does
// not own the handlers' targets. Adding and removing is safe from other threads (teardown);
// everything else runs on the main thread.

#include <functional>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/RoutineHandle.h"
#include "Runtime/Support/Delegate.h"
#include "Runtime/Support/EngineTypes.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;

  // Runs the routine's first step at once.
  virtual RoutineHandle StartRoutine(engine::Routine&& routine) = 0;
  // Runs action once, on a later frame, after delaySeconds of real time.
  virtual RoutineHandle StartWithDelay(std::function<void()> action, float delaySeconds) = 0;
  // Nothing happens for a finished routine or an empty handle.
  virtual void StopRoutine(RoutineHandle routine) = 0;

  virtual void AddStarted(Support::Delegate<> handler) = 0;
  virtual void RemoveStarted(Support::Delegate<> handler) = 0;
  virtual void AddGuiPass(Support::Delegate<> handler) = 0;
  virtual void RemoveGuiPass(Support::Delegate<> handler) = 0;
  virtual void AddLateFrame(Support::Delegate<> handler) = 0;
  virtual void RemoveLateFrame(Support::Delegate<> handler) = 0;
  // true: the application has focus.
  virtual void AddFocusChanged(Support::Delegate<bool> handler) = 0;
  virtual void RemoveFocusChanged(Support::Delegate<bool> handler) = 0;
  // true: the application is being paused.
  virtual void AddPauseChanged(Support::Delegate<bool> handler) = 0;
  virtual void RemovePauseChanged(Support::Delegate<bool> handler) = 0;
  virtual void AddDestroyed(Support::Delegate<> handler) = 0;
  virtual void RemoveDestroyed(Support::Delegate<> handler) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IEventDispatcher>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IEventDispatcher";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
