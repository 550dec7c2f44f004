#pragma once
// A message box with one button under it, centred on the screen. The click is answered in the
// GUI pass that reports it.

#include <memory>
#include <string>

#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupOneButton : public OverlayModule {
 public:
  void Recalculate(const ResponsiveValues& responsiveValues) override;
  void Draw() override;

 protected:
  virtual void OnButtonClick() = 0;

  std::string messageText;
  // Styles are replaced by shared styles of the runtime assets when the module is localised.
  std::shared_ptr<engine::GUIStyle> messageStyle = std::make_shared<engine::GUIStyle>();
  std::string buttonText;
  std::shared_ptr<engine::GUIStyle> buttonStyle = std::make_shared<engine::GUIStyle>();
  engine::Rect messageRect;
  engine::Rect buttonRect;
};

}  // namespace brenwick5::VorlenGames::OverlayService
