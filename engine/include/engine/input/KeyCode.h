#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The keyboard keys the game and the front ends use.
enum class KeyCode : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // The main row's digits, not the keypad's.
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Escape, Return, Tab, Backspace,
  LeftShift, RightShift,
  LeftArrow, RightArrow, UpArrow, DownArrow,
};

// Keep equal to the last member plus one: input state is held in arrays of this size.
inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::DownArrow) + 1;

}  // namespace engine
