/*
 * Stacks a message box over one button around the middle of the screen; Recalculate must have run
 * before Draw, which uses its rectangles and style sizes.
 */
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {

void PopupOneButton::Recalculate(const ResponsiveValues& values) {
  for (engine::GUIStyle* style : {messageStyle.get(), buttonStyle.get()}) {
    style->fontSize = values.defaultFontSize;
    style->padding = values.defaultPaddingRect;
  }
  const float left = values.baseLeft;
  const float centerY = values.screenCenterY;
  const float height = values.baseHeight;
  const float spacing = values.baseSpacing;
  // With a height of 200 and a spacing of 50, the message runs from 325 above the centre to 75
  // below it and the button from 125 to 325 below.
  messageRect = {left, centerY - 1.25f * height - 1.5f * spacing, values.baseWidth, 2.0f * height};
  buttonRect = {left, centerY + 0.25f * height + 1.5f * spacing, values.baseWidth, height};
}

void PopupOneButton::Draw() {
  if (!Visible()) return;
  engine::GUI::Box(messageRect, messageText, *messageStyle);
  if (engine::GUI::Button(buttonRect, buttonText, *buttonStyle)) OnButtonClick();
}

}  // namespace brenwick5::VorlenGames::OverlayService
