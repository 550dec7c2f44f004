#pragma once
// The engine component that stands in for SDK objects, which are not components: it hosts their
// routines and raises the engine's callbacks for them. The dispatcher creates it on a
// persistent object of its own.

#include <memory>

#include "engine/core/Behaviour.h"
#include "Runtime/Modules/Core/EventDispatcher/EngineCallbackEvents.h"

namespace brenwick5::VorlenGames::CoreModules {

class EngineCallbackProxy final : public engine::Behaviour {
 public:
  const std::shared_ptr<EngineCallbackEvents>& Events() const { return events; }

  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnGUI() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<EngineCallbackEvents> events = std::make_shared<EngineCallbackEvents>();
};

}  // namespace brenwick5::VorlenGames::CoreModules
