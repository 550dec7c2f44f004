#pragma once
// A message over a shadow that covers the whole screen.

#include <memory>
#include <string>

#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"

namespace brenwick5::VorlenGames::OverlayService {

class ShadowMessage : public OverlayModule {
 public:
  void Recalculate(const ResponsiveValues& responsiveValues) override;
  void Draw() override;

 protected:
  std::string shadowText;
  // Replaced by a shared style of the runtime assets when the module is localised.
  std::shared_ptr<engine::GUIStyle> shadowStyle = std::make_shared<engine::GUIStyle>();
  engine::Rect shadowRect;
};

}  // namespace brenwick5::VorlenGames::OverlayService
