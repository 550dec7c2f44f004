#pragma once
// A notification box at the right edge, one base height above the bottom of the screen.

#include <memory>
#include <string>

#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"

namespace brenwick5::VorlenGames::OverlayService {

class CountdownNotification : public OverlayModule {
 public:
  void Recalculate(const ResponsiveValues& responsiveValues) override;
  void Draw() override;

 protected:
  std::string notificationText;
  // Replaced by a shared style of the runtime assets when the module is localised.
  std::shared_ptr<engine::GUIStyle> notificationStyle = std::make_shared<engine::GUIStyle>();
  engine::Rect notificationRect;
};

}  // namespace brenwick5::VorlenGames::OverlayService
