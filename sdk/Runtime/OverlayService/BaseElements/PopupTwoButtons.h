#pragma once
// A message box with two buttons under it, centred on the screen. Each click is answered in the
// GUI pass that reports it.

#include <memory>
#include <string>

#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupTwoButtons : public OverlayModule {
 public:
  void Recalculate(const ResponsiveValues& responsiveValues) override;
  void Draw() override;

 protected:
  virtual void OnFirstButtonClick() = 0;
  virtual void OnSecondButtonClick() = 0;

  std::string messageText;
  std::string firstButtonText;
  std::string secondButtonText;
  // Styles are replaced by shared styles of the runtime assets when the module is localised.
  std::shared_ptr<engine::GUIStyle> messageStyle = std::make_shared<engine::GUIStyle>();
  std::shared_ptr<engine::GUIStyle> firstButtonStyle = std::make_shared<engine::GUIStyle>();
  std::shared_ptr<engine::GUIStyle> secondButtonStyle = std::make_shared<engine::GUIStyle>();
  engine::Rect messageRect;
  engine::Rect firstButtonRect;
  engine::Rect secondButtonRect;
};

}  // namespace brenwick5::VorlenGames::OverlayService
