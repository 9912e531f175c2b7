#pragma once

#include <cstdint>

namespace engine {

// Keys by their place on a US keyboard, and the mouse buttons. Letters and digits run in order.
// clang-format off
enum class KeyCode : uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Tab, Enter, Escape, Backspace, F1,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
  Up, Down, Left, Right,
  MouseLeft, MouseRight, MouseMiddle,
  Count,
};
// clang-format on

}  // namespace engine
