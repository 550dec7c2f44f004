/*
 * Stacks a message box over three buttons and hands each click to its own handler. Recalculate
 * sets the rectangles and style sizes that Draw uses.
 */
#include "Runtime/OverlayService/BaseElements/PopupThreeButtons.h"

#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {

void PopupThreeButtons::Recalculate(const ResponsiveValues& values) {
  // Set again on each call, because localising can put other style objects behind these pointers.
  for (engine::GUIStyle* style :
       {messageStyle.get(), firstButtonStyle.get(), secondButtonStyle.get(), thirdButtonStyle.get()}) {
    style->fontSize = values.defaultFontSize;
    style->padding = values.defaultPaddingRect;
  }
  const float left = values.baseLeft;
  const float height = values.baseHeight;
  const float spacing = values.baseSpacing;
  // The block is five heights and three spacings tall: at 200 and 50 that is 1150, so it starts
  // 575 above the centre and the third button ends 575 below it.
  const float top = values.screenCenterY - (2.0f * height + 3.0f * height + 3.0f * spacing) * 0.5f;
  messageRect = {left, top, values.baseWidth, 2.0f * height};
  firstButtonRect = {left, top + 2.0f * height + spacing, values.baseWidth, height};
  secondButtonRect = {left, top + 3.0f * height + 2.0f * spacing, values.baseWidth, height};
  thirdButtonRect = {left, top + 4.0f * height + 3.0f * spacing, values.baseWidth, height};
}

void PopupThreeButtons::Draw() {
  // Read once per pass: a handler that hides the popup does not keep the buttons after it from
  // being drawn in that pass.
  if (!Visible()) return;
  engine::GUI::Box(messageRect, messageText, *messageStyle);
  if (engine::GUI::Button(firstButtonRect, firstButtonText, *firstButtonStyle)) OnFirstButtonClick();
  if (engine::GUI::Button(secondButtonRect, secondButtonText, *secondButtonStyle)) OnSecondButtonClick();
  if (engine::GUI::Button(thirdButtonRect, thirdButtonText, *thirdButtonStyle)) OnThirdButtonClick();
}

}  // namespace brenwick5::VorlenGames::OverlayService
