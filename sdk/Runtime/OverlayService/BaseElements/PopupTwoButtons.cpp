/*
 * Stacks a message box over two buttons, with Recalculate preparing the rectangles and style sizes
 * that Draw uses.
 */
#include "Runtime/OverlayService/BaseElements/PopupTwoButtons.h"

#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {

void PopupTwoButtons::Recalculate(const ResponsiveValues& values) {
  for (engine::GUIStyle* style : {messageStyle.get(), firstButtonStyle.get(), secondButtonStyle.get()}) {
    style->fontSize = values.defaultFontSize;
    style->padding = values.defaultPaddingRect;
  }
  const float left = values.baseLeft;
  const float centerY = values.screenCenterY;
  const float height = values.baseHeight;
  const float spacing = values.baseSpacing;
  // With a height of 200 and a spacing of 50, the message covers 450 to 50 above the centre, the
  // first button starts on the centre and the second ends 450 below it, so the block stays
  // centred.
  messageRect = {left, centerY - 2.0f * height - spacing, values.baseWidth, 2.0f * height};
  firstButtonRect = {left, centerY, values.baseWidth, height};
  secondButtonRect = {left, centerY + height + spacing, values.baseWidth, height};
}

void PopupTwoButtons::Draw() {
  // Checked before the first button only, so hiding the popup in its handler takes effect from the
  // next pass.
  if (!Visible()) return;
  engine::GUI::Box(messageRect, messageText, *messageStyle);
  if (engine::GUI::Button(firstButtonRect, firstButtonText, *firstButtonStyle)) OnFirstButtonClick();
  if (engine::GUI::Button(secondButtonRect, secondButtonText, *secondButtonStyle)) OnSecondButtonClick();
}

}  // namespace brenwick5::VorlenGames::OverlayService
