#pragma once

#include <SDL.h>

#include "engine/core/World.h"

namespace engine {

// Turns the window's events into the world's input, screen size, focus and pause. Window
// pixels count from the top-left corner; the engine's from the bottom-left.
//
// With the application playing a phone, the left mouse button is a finger (id 0) and the mouse
// buttons the game reads stay up.
class SdlEventRouter {
 public:
  static constexpr int kMouseFingerId = 0;

  explicit SdlEventRouter(World& world) : world_(world) {}

  // False when the event asks the window to close.
  bool Route(const SDL_Event& event);

 private:
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event, bool down);
  void OnMouseMotion(const SDL_MouseMotionEvent& event);
  void OnKey(const SDL_KeyboardEvent& event, bool down);
  void ReleaseEverything();
  Vector2 ToScreen(int x, int y) const;
  bool mouseIsFinger() const { return world_.application().isMobilePlatform(); }

  World& world_;
  bool fingerDown_ = false;
  int restoredWidth_ = 0;
  int restoredHeight_ = 0;
};

}  // namespace engine
