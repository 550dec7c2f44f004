/*
 * Draws a text in the header font size inside one box stretched over the whole screen, from the
 * size that the last Recalculate stored.
 */
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {

void ShadowMessage::Recalculate(const ResponsiveValues& values) {
  shadowStyle->fontSize = values.headerFontSize;
  shadowRect = {0.0f, 0.0f, values.screenWidth, values.screenHeight};
}

void ShadowMessage::Draw() {
  if (!Visible()) return;
  engine::GUI::Box(shadowRect, shadowText, *shadowStyle);
}

}  // namespace brenwick5::VorlenGames::OverlayService
