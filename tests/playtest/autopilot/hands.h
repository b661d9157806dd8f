#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace playtest {

/// A player's fingers on the driving panel, and their tilt of the device. They make input events, no more.
class Hands {
 public:
  /// Keeps a finger on a control, or lifts it. A control that is missing or covered is not pressed.
  void Hold(const std::string& control, bool down);
  /// Puts a finger on a control and keeps it that far from its middle, in pixels.
  void HoldAt(const std::string& control, engine::Vec2 offset);
  /// From -1 to 1, in whichever layout the panel shows. Call it in every frame.
  void Steer(float wanted);
  void LetGo();
  /// Down in one call and up in the next.
  void TapScreen();

 private:
  struct Finger {
    int id = 0;
    bool down = false;
    engine::Ref<engine::Object> control;
    engine::Vec2 position{0};
  };

  Finger& FingerFor(const std::string& control);
  void Lift(Finger& finger);
  void TurnWheel(float change);

  std::map<std::string, Finger> fingers_;
  float gripBearing_ = 0;
  bool tapping_ = false;
};

}  // namespace playtest
