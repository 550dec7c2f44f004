/*
 * Translates SDL events into changes of the world's input, screen, focus and pause state. Route
 * picks the handler and returns false only for a quit or close event, which tells the caller to
 * stop. Positions are converted to a y axis that grows upwards, and the left button can act as a
 * finger, with fingerDown_ remembering a touch in progress across events.
 */
#include "SdlEventRouter.h"

#include "KeyMapping.h"

namespace engine {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3; the engine left 0, right 1, middle 2.
int EngineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Further buttons, such as the side ones, give -1 and are ignored by OnMouseButton.
    default: return -1;
  }
}

}  // namespace

bool SdlEventRouter::Route(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      OnWindowEvent(event.window);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event.key, event.type == SDL_KEYDOWN);
      return true;
    case SDL_MOUSEMOTION:
      OnMouseMotion(event.motion);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEWHEEL: {
      // With a flipped (natural) scroll direction SDL reports the opposite signs, and this turns
      // them back.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      world_.input().AddScroll({static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip});
      return true;
    }
    default:
      return true;
  }
}

void SdlEventRouter::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      world_.screen().SetSize(event.data1, event.data2);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The size has to be saved before it is set to 0 by 0, since the restore event brings none.
      restoredWidth_ = world_.screen().width();
      restoredHeight_ = world_.screen().height();
      world_.screen().SetSize(0, 0);
      world_.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Only a screen still at 0 by 0 gets the saved size back. If a size event came first, or the
      // window was never minimised, the current size is the right one.
      if (world_.screen().width() == 0 && world_.screen().height() == 0) {
        world_.screen().SetSize(restoredWidth_, restoredHeight_);
      }
      world_.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      world_.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases made elsewhere never reach this window; nothing should stay held meanwhile.
      ReleaseEverything();
      world_.SetFocus(false);
      break;
    default:
      break;
  }
}

void SdlEventRouter::OnKey(const SDL_KeyboardEvent& event, bool down) {
  // Repeats that the system sends while a key is held aren't new presses.
  if (event.repeat != 0) return;
  if (const auto key = KeyFromSdl(event.keysym.sym, event.keysym.scancode)) world_.input().SetKey(*key, down);
}

void SdlEventRouter::OnMouseMotion(const SDL_MouseMotionEvent& event) {
  InputState& input = world_.input();
  // SDL counts y downwards, so a movement up has a negative yrel and becomes positive here.
  input.AddMouseDelta({static_cast<float>(event.xrel), static_cast<float>(-event.yrel)});
  // While locked, the position is pinned to the middle of the screen, (400, 300) at 800 by 600,
  // and only the delta tells of movement.
  if (world_.cursor().lockState() == CursorLockMode::Locked) {
    const ScreenState& screen = world_.screen();
    input.SetMousePosition({static_cast<float>(screen.width()) / 2.0f, static_cast<float>(screen.height()) / 2.0f});
    return;
  }
  const Vector2 at = ToScreen(event.x, event.y);
  input.SetMousePosition(at);
  if (fingerDown_) input.MoveTouch(kMouseFingerId, at);
}

void SdlEventRouter::OnMouseButton(const SDL_MouseButtonEvent& event, bool down) {
  const int button = EngineButton(event.button);
  if (button < 0) return;
  InputState& input = world_.input();
  const Vector2 at = ToScreen(event.x, event.y);
  input.SetMousePosition(at);
  // The test of fingerDown_ lets a touch that has begun also end as a touch, even if
  // mouseIsFinger() has changed in between; otherwise it would never be ended.
  if (button == 0 && (mouseIsFinger() || fingerDown_)) {
    if (down) {
      input.BeginTouch(kMouseFingerId, at);
    } else {
      // Moves the touch to the place of release first, so that it ends there and not at its last
      // reported position.
      input.MoveTouch(kMouseFingerId, at);
      input.EndTouch(kMouseFingerId);
    }
    fingerDown_ = down;
    return;
  }
  input.SetMouseButton(button, down);
}

void SdlEventRouter::ReleaseEverything() {
  InputState& input = world_.input();
  // Goes through every key and button, held or not, since no record of held ones is kept here.
  for (std::size_t key = 0; key < kKeyCodeCount; ++key) input.SetKey(static_cast<KeyCode>(key), false);
  for (int button = 0; button < InputState::kMouseButtonCount; ++button) input.SetMouseButton(button, false);
  if (fingerDown_) input.EndTouch(kMouseFingerId);
  fingerDown_ = false;
}

// Flips y against the current screen height: at a height of 600, y 0 at the top becomes 600 and y
// 599 becomes 1.
Vector2 SdlEventRouter::ToScreen(int x, int y) const {
  return {static_cast<float>(x), static_cast<float>(world_.screen().height() - y)};
}

}  // namespace engine
