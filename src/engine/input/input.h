#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/axes.h"
#include "engine/input/events.h"

namespace engine {

/// A finger on the screen, or the mouse with its button held.
struct Touch {
  int id = kMouseTouch;
  Vec2 position{0, 0};  // screen pixels, y up from the lower left
};

/// What the player is doing in this frame. All input, from a window or a script, comes in through `Push`.
class InputState {
 public:
  /// The axes of the on-screen joystick, d-pad, steering wheel and drag area.
  AxisRegistry screenAxes;
  /// The axes that game code feeds: the tilt and the pedal.
  AxisRegistry virtualAxes;

  InputState();

  /// Queues an event for the next frame.
  void Push(InputEvent event) { queue.push_back(std::move(event)); }

  /// The touches that are down, oldest first.
  const std::vector<Touch>& Touches() const { return touches; }
  /// This frame's changes in order. Each touch begins, moves, and ends or is cancelled, exactly once.
  const std::vector<TouchEvent>& TouchChanges() const { return touchChanges; }
  /// A touch went down in this frame.
  bool TouchBegan() const;

  /// Where the mouse is, once it has been seen.
  std::optional<Vec2> MousePosition() const { return mouse; }
  float WheelNotches() const { return wheel; }

  bool Held(Key key) const { return held[Index(key)]; }
  bool WentDown(Key key) const { return wentDown[Index(key)]; }
  bool WentUp(Key key) const { return wentUp[Index(key)]; }
  /// The text typed in this frame, with '\b' for each stroke of the backspace key.
  const std::string& TypedText() const { return typed; }

  /// In g. Until an accelerometer has reported, the left and right keys tilt the device.
  Vec3 Acceleration() const { return measuredTilt.value_or(Vec3(keyTilt, 0, 0)); }

  /// Both registries' axes of that name together, from -1 to 1: what a vehicle obeys.
  float ControlAxis(std::string_view name) const;
  /// The engine's own axes, read from the keys: "Horizontal", "Vertical", "Jump" and "Fire1";
  /// and "Mouse X", the pixels that the mouse has moved to the right in this frame.
  float KeyAxis(std::string_view name) const;
  static bool HasKeyAxis(std::string_view name);

 private:
  static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  using Keys = std::bitset<static_cast<std::size_t>(Key::Z) + 1>;

  void BeginFrame();
  void Apply(const TouchEvent& event);
  void Apply(const HoverEvent& event) { mouse = event.position; }
  void Apply(const WheelEvent& event) { wheel += event.notches; }
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event) { typed += event.text; }
  void Apply(const TiltEvent& event) { measuredTilt = event.acceleration; }
  void Apply(const FocusLostEvent&);

  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  std::vector<TouchEvent> touchChanges;
  std::optional<Vec2> mouse, mouseBefore;
  float wheel = 0;
  Keys held, wentDown, wentUp;
  std::string typed;
  std::optional<Vec3> measuredTilt;
  float keyTilt = 0;
};

/// The input of this run.
InputState& Input();

}  // namespace engine
