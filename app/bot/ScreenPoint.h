#pragma once
// Where a widget is on the screen, for input given as a person would give it.

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace arena {

// The screen centre of a widget's rectangle, in pixels from the bottom-left corner; throws
// std::invalid_argument when the object has no rectangle.
engine::Vector2 ScreenCentreOf(const engine::GameObject& widget);

}  // namespace arena
