/*
 * Places and draws a notification box, using the rectangle and font size from the latest
 * Recalculate.
 */
#include "Runtime/OverlayService/BaseElements/CountdownNotification.h"

#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {

void CountdownNotification::Recalculate(const ResponsiveValues& values) {
  notificationStyle->fontSize = values.defaultFontSize;
  // On a 1920 by 1080 screen with a 300 by 40 base, the box starts at (1620, 1000).
  notificationRect = {values.screenWidth - values.baseWidth, values.screenHeight - 2.0f * values.baseHeight,
                      values.baseWidth, values.baseHeight};
}

void CountdownNotification::Draw() {
  if (!Visible()) return;
  engine::GUI::Box(notificationRect, notificationText, *notificationStyle);
}

}  // namespace brenwick5::VorlenGames::OverlayService
