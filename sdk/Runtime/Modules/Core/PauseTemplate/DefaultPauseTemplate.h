#pragma once
// The pause shipped with the SDK: time stops, the listener goes silent and paused, and every UI
// event system, inactive ones included, stops taking input. The resume gives each event system
// the enabled flag it had when the pause began (so one that was off stays off) and leaves alone
// those created during the pause.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "Runtime/Modules/Core/PauseTemplate/BasePauseTemplate.h"

namespace brenwick5::VorlenGames::CoreModules {

class DefaultPauseTemplate final : public BasePauseTemplate {
 protected:
  void Pause() override;
  void Resume() override;

 private:
  // Empty outside a pause.
  std::vector<std::pair<engine::Ref<engine::EventSystem>, bool>> eventSystemsBuffer;
};

}  // namespace brenwick5::VorlenGames::CoreModules
