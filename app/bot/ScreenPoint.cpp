/*
 * Asks the widget's RectTransform for its screen rectangle on every call and stores nothing; the
 * exception names the widget that lacks one.
 */
#include "bot/ScreenPoint.h"

#include <stdexcept>
#include <string>

#include "engine/ui/RectTransform.h"

namespace arena {

engine::Vector2 ScreenCentreOf(const engine::GameObject& widget) {
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  if (rect == nullptr) throw std::invalid_argument("'" + widget.name() + "' has no rectangle");
  return rect->screenRect().center();
}

}  // namespace arena
