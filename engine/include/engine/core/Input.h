/*
 * Declares static queries for axes, keys, mouse and touches; the class holds no state of its own,
 * and GetTouch and touches return a reference and a view into storage kept elsewhere, so the
 * caller owns neither.
 */
#pragma once
// The current world's input, as game code reads it.

#include <span>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
 public:
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();
  static int touchCount();
  static const Touch& GetTouch(int index);
  static std::span<const Touch> touches();
};

}  // namespace engine
