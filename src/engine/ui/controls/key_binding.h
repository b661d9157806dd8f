#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/events.h"

namespace engine {

/// Lets keys press a button or control. A key puts a touch on the middle of this object's rectangle, so it
/// obeys every rule that a finger does; while something covers the object, the key does nothing.
class KeyBinding : public Component {
 public:
  std::vector<Key> keys;
  /// For pedals and steering: a key that is already down presses as soon as the object can be reached.
  bool hold = false;
  /// While one of these is down, `keys` count as up: reverse overrules drive.
  std::vector<Key> unless;

 private:
  void OnFrame() override;
  void OnDisabled() override { Lift(TouchPhase::Cancelled); }

  void PressIfReachable();
  void Lift(TouchPhase phase);

  std::optional<TouchEvent> touch;
};

}  // namespace engine
