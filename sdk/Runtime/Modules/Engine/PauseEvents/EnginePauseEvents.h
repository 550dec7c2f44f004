#pragma once
// Turns the application's focus and pause changes, as the event dispatcher reports them, into
// pause requests for the pause template: losing focus or being paused holds a pause, regaining
// focus or resuming releases it. Every report is passed on, also a repeated one.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/IPauseEvents.h"

namespace brenwick5::VorlenGames::EngineModules {

class EnginePauseEvents final : public CoreInterfaces::IPauseEvents {
 public:
  // Hooked to the dispatcher's focus and pause changes until it is destroyed.
  EnginePauseEvents(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                    std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);
  ~EnginePauseEvents() override;
  EnginePauseEvents(const EnginePauseEvents&) = delete;
  EnginePauseEvents& operator=(const EnginePauseEvents&) = delete;

  void OnFocusChanged(bool focus) override;
  void OnPauseChanged(bool pause) override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EnginePauseEvents>) {
  return "brenwick5.VorlenGames.EngineModules.EnginePauseEvents";
}

}  // namespace brenwick5::VorlenGames::EngineModules
