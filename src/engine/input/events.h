#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// The keys that the engine knows. `Escape` is also a phone's back key.
// clang-format off
enum class Key {
  Escape, Enter, Backspace, Tab, Space, Shift, Control, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The touch that the mouse makes while its left button is held. Fingers count from 0.
inline constexpr int kMouseTouch = -1;

/// A finger, or the mouse, goes down, moves or lifts.
struct TouchEvent {
  int id = kMouseTouch;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels, y up from the lower left
};

/// The mouse moves with no button held.
struct HoverEvent {
  Vec2 position{0, 0};
};

/// The mouse wheel turns.
struct WheelEvent {
  float notches = 0;  // positive away from the player
};

/// A key goes down or up. A held key may repeat its going down.
struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
};

/// Text is typed.
struct TextEvent {
  std::string text;  // UTF-8
};

/// A reading of the accelerometer.
struct TiltEvent {
  Vec3 acceleration{0, 0, 0};  // in g; x is positive with the right edge of the screen down
};

/// The window stops receiving input, so whatever is held is let go.
struct FocusLostEvent {};

using InputEvent =
    std::variant<TouchEvent, HoverEvent, WheelEvent, KeyEvent, TextEvent, TiltEvent, FocusLostEvent>;

}  // namespace engine
