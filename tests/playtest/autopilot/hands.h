#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/core/object.h"
#include "engine/input/events.h"

namespace playtest {

/// A player's fingers on the driving panel, or on the keys, and their tilt of the device. They make input
/// events, no more.
///
/// Analogue hands act at once and exactly. A player's hands (keys or touch) are asked in the same way, but
/// act only every tenth of a second or so on what they were last asked, each key on or off, each finger a few
/// pixels off where it was meant to go.
class Hands {
 public:
  enum class Kind { analogue, keys, touch };

  explicit Hands(Kind kind = Kind::analogue, unsigned seed = 1);

  /// Keeps a finger on a control, or lifts it. A control that is missing or covered is not pressed.
  void Hold(const std::string& control, bool down);
  /// Puts a finger on a control and keeps it that far from its middle, in pixels.
  void HoldAt(const std::string& control, engine::Vec2 offset);
  /// From -1 to 1, in whichever layout the panel shows. Call it in every frame.
  void Steer(float wanted);
  void LetGo();
  /// Down in one call and up in the next.
  void TapScreen();
  /// Whether a button is pressed with its key rather than with a finger.
  bool UsesKeys() const { return kind_ == Kind::keys; }

  /// Before each frame: a player's hands do what they were last asked, when it is time for them to decide.
  void Act();
  /// Seconds by which what a player sees of the world is late.
  double Latency() const;
  /// An error of judgement, of about `spread` either way; none for analogue hands.
  float Misjudgement(float spread);

 private:
  struct Finger {
    int id = 0;
    bool down = false;
    engine::Ref<engine::Object> control;
    engine::Vec2 position{0};
  };
  /// What a player's hands were last asked to do.
  struct Wish {
    std::map<std::string, std::optional<engine::Vec2>> held;  ///< each with its offset
    std::optional<float> steering;
  };

  Finger& FingerFor(const std::string& control);
  void Press(const std::string& control, engine::Vec2 offset);
  void Lift(Finger& finger);
  void Lift(const std::string& control);
  void SteerNow(float wanted);
  void TurnWheel(float change);
  void Decide();
  void PressKeys();
  void Key(engine::Key key, bool down);
  float Scatter(float spread);
  /// Where a finger lands on a control, from its middle: the same until it is lifted.
  engine::Vec2 AimAt(const std::string& control);

  Kind kind_;
  std::mt19937 random_;
  std::map<std::string, Finger> fingers_;
  float gripBearing_ = 0;
  bool tapping_ = false;

  Wish wish_;
  double nextDecision_ = 0;
  std::map<std::string, engine::Vec2> aims_;  ///< where a finger lands on each control it holds
  bool reverseGear_ = false;                  ///< which gear the keys last chose
  std::map<engine::Key, bool> keys_;
  float wheelGoal_ = 0;  ///< the grip's bearing that the finger is moving to
};

}  // namespace playtest
