/*
 * Turns queued events into a steady picture of the player's input, one frame at a time. In the
 * input phase the changes of the last frame are cleared, then the queue is replayed in order
 * through the `Apply` overloads. These update what lasts (touches, held keys, the mouse) and note
 * what changed. The queries read that picture until the next input phase, so they do not show an
 * event that has been pushed since.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::string_view kMouseAxis = "Mouse X";
constexpr float kFullKeyTilt = 0.5f;   // g: a comfortable tilt of thirty degrees
constexpr float kKeyTiltSpeed = 1.5f;  // g a second

/// A key's share in one of the engine's own axes.
struct AxisKey {
  std::string_view axis;
  Key key;
  float push;
};

constexpr std::array<AxisKey, 10> kAxisKeys{{
    {"Horizontal", Key::Left, -1},
    {"Horizontal", Key::A, -1},
    {"Horizontal", Key::Right, 1},
    {"Horizontal", Key::D, 1},
    {"Vertical", Key::Down, -1},
    {"Vertical", Key::S, -1},
    {"Vertical", Key::Up, 1},
    {"Vertical", Key::W, 1},
    {"Jump", Key::Space, 1},
    {"Fire1", Key::Control, 1},
}};

}  // namespace

ENUM(Key, Escape, Enter, Backspace, Tab, Space, Shift, Control, Left, Right, Up, Down, A, B, C, D, E, F, G, H,
     I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

InputState& Input() { return RunState<InputState>(); }

InputState::InputState() {
  EveryFrame(Phase::Input, [this] { BeginFrame(); });
}

void InputState::BeginFrame() {
  touchChanges.clear();
  wentDown.reset();
  wentUp.reset();
  typed.clear();
  wheel = 0;
  mouseBefore = mouse;

  for (const InputEvent& queued : std::exchange(queue, {})) {
    std::visit([this](const auto& event) { Apply(event); }, queued);
  }
  // After the replay, so that a key pressed in this frame already counts. At 1.5 g a second the
  // full 0.5 g takes a third of a second to build up.
  keyTilt = MoveTowards(keyTilt, KeyAxis("Horizontal") * kFullKeyTilt, kKeyTiltSpeed * Time().unscaledStep);
}

bool InputState::TouchBegan() const { return Holds(touchChanges, TouchPhase::Began, &TouchEvent::phase); }

float InputState::ControlAxis(std::string_view name) const {
  return std::clamp(screenAxes.Value(name) + virtualAxes.Value(name), -1.0f, 1.0f);
}

float InputState::KeyAxis(std::string_view name) const {
  // In pixels and not clamped. It is 0 in the frame where the mouse is first seen, as there is no
  // earlier position to measure from.
  if (name == kMouseAxis) return mouse && mouseBefore ? mouse->x - mouseBefore->x : 0;
  float sum = 0;
  for (const AxisKey& entry : kAxisKeys) {
    if (entry.axis == name && Held(entry.key)) sum += entry.push;
  }
  // Left with A sums to -2 and is cut to -1; Left with Right cancels to 0.
  return std::clamp(sum, -1.0f, 1.0f);
}

bool InputState::HasKeyAxis(std::string_view name) {
  return name == kMouseAxis || Holds(kAxisKeys, name, &AxisKey::axis);
}

void InputState::Apply(const TouchEvent& event) {
  // Before the early return below, so that the mouse's position is kept up to date even when its
  // touch is ignored.
  if (event.id == kMouseTouch) mouse = event.position;

  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  const bool isDown = touch != touches.end();
  // A touch that was let go with the focus still reports its moves and its end.
  if (isDown == (event.phase == TouchPhase::Began)) return;

  if (event.phase == TouchPhase::Began) {
    touches.push_back({event.id, event.position});
  } else if (event.phase == TouchPhase::Moved) {
    touch->position = event.position;
  } else {
    touches.erase(touch);
  }
  touchChanges.push_back(event);
}

void InputState::Apply(const KeyEvent& event) {
  // Before the check for a change: a key that repeats while held adds a '\b' for each repeat, but
  // goes down only once.
  if (event.down && event.key == Key::Backspace) typed += '\b';
  if (Held(event.key) == event.down) return;
  held[Index(event.key)] = event.down;
  (event.down ? wentDown : wentUp).set(Index(event.key));
}

void InputState::Apply(const FocusLostEvent&) {
  for (const Touch& touch : std::exchange(touches, {})) {
    touchChanges.push_back({touch.id, TouchPhase::Cancelled, touch.position});
  }
  // Each key that was held counts as released in this frame, so no key stays stuck if its release
  // goes unreported.
  wentUp |= std::exchange(held, {});
  mouse.reset();
}

}  // namespace engine
