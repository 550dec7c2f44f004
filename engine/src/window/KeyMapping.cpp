/*
 * Turns an SDL key into the engine's KeyCode in two tries: first by the symbol the layout
 * produces, then by the key's physical position. The result is empty when both fail.
 */
#include "KeyMapping.h"

namespace engine {
namespace {

std::optional<KeyCode> FromSymbol(SDL_Keycode symbol) {
  // Relies on KeyCode's letters being consecutive: SDLK_c is 2 past SDLK_a, giving A + 2.
  if (symbol >= SDLK_a && symbol <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (symbol - SDLK_a));
  if (symbol >= SDLK_0 && symbol <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (symbol - SDLK_0));
  }
  switch (symbol) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return std::nullopt;
  }
}

// Covers letters and digits only. On a French layout the unshifted 1 key yields an ampersand,
// which FromSymbol does not know, and its position gives Digit1 here.
std::optional<KeyCode> FromScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
  }
  // The scancodes run 1 to 9, then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit1) + (scancode - SDL_SCANCODE_1));
  }
  if (scancode == SDL_SCANCODE_0) return KeyCode::Digit0;
  return std::nullopt;
}

}  // namespace

std::optional<KeyCode> KeyFromSdl(SDL_Keycode symbol, SDL_Scancode scancode) {
  // The symbol must come first: the French A key sits where a US keyboard has Q, and its position
  // alone would give Q.
  if (auto key = FromSymbol(symbol)) return key;
  return FromScancode(scancode);
}

}  // namespace engine
