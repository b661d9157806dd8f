/*
 * Turns requests to hold controls and to steer into touch, key and tilt events for the engine's
 * input. Analogue hands push these events during the request itself. For keys and touch the
 * request is only stored in the wish, and Act, which must run before each frame, carries it out at
 * irregular intervals through Decide. Fingers, keys and aiming errors are remembered between
 * calls, so that events go out on changes and a held finger stays put. LetGo clears the wish too,
 * or the next decision would press everything again.
 */
#include "playtest/autopilot/hands.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/steering_wheel.h"
#include "gameplay/vehicle/control_layouts.h"

namespace playtest {
namespace {

using engine::Input;
using engine::Key;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

// TapScreen uses this finger itself; the fingers on controls count up from the next number, 11.
constexpr int kFirstFinger = 10;  // clear of the finger of script lines
constexpr float kGripRadius = 50;
constexpr float kWheelDegreesASecond = 600;

// A player's hands.
constexpr double kDecisionSeconds = 0.1;
// The wait between two decisions therefore lies between 0.07 and 0.13 seconds.
constexpr float kDecisionScatter = 0.3f;  // of the time between decisions
constexpr double kLatency = 0.25;         // seconds
constexpr float kFingerPixels = 6;        // how far a finger lands from where it was meant to
constexpr float kFingerDegrees = 4;       // and how far round the wheel it stops from where it was meant to
constexpr float kSteeringMisjudgement = 0.08f;  // of full lock, either way

// Zero is straight up and positive is to the right, hence x before y: (1, 0) gives 90 and (0, -1)
// gives 180.
float Degrees(Vec2 offset) { return std::atan2(offset.x, offset.y) * engine::kToDegrees; }

}  // namespace

Hands::Hands(Kind kind, unsigned seed) : kind_(kind), random_(seed) {}

// Entries are not removed from the map, so its size gives each new control an id of its own: 11
// for the first, 12 for the second.
Hands::Finger& Hands::FingerFor(const std::string& control) {
  Finger& finger = fingers_.try_emplace(control, Finger{kFirstFinger + 1 + static_cast<int>(fingers_.size())})
                       .first->second;
  // A control that was not found is looked up again at the next request.
  if (!finger.control) finger.control = engine::FindByName(control);
  return finger;
}

void Hands::Hold(const std::string& control, bool down) {
  if (kind_ != Kind::analogue) {
    // Naming the entry is enough to create it, without an offset; an offset that HoldAt stored
    // earlier stays.
    if (down) return void(wish_.held[control]);
    return void(wish_.held.erase(control));
  }
  if (down) return Press(control, Vec2(0));
  Lift(control);
}

void Hands::HoldAt(const std::string& control, Vec2 offset) {
  if (kind_ != Kind::analogue) return void(wish_.held[control] = offset);
  Press(control, offset);
}

void Hands::Steer(float wanted) {
  if (kind_ != Kind::analogue) return void(wish_.steering = wanted);
  SteerNow(wanted);
}

void Hands::Press(const std::string& control, Vec2 offset) {
  Finger& finger = FingerFor(control);
  // A finger that is already down is lifted when its control goes away.
  if (!finger.control || !finger.control->IsActive()) return Lift(finger);
  const Vec2 position = engine::ScreenCenterOf(*finger.control) + offset;
  if (!finger.down) {
    // Only the landing is tested for something on top. A finger that is down may slide off its
    // control, as the stick and the wheel need.
    const auto hit = engine::UiObjectAt(position);
    if (!hit || !hit->IsWithin(*finger.control)) return;
  } else if (position == finger.position) {
    return;
  }
  // The exchange marks the finger as down and tells from its former state whether this is a
  // landing or a move.
  Input().Push(TouchEvent{finger.id, std::exchange(finger.down, true) ? TouchPhase::Moved : TouchPhase::Began,
                          position});
  finger.position = position;
}

void Hands::Lift(Finger& finger) {
  if (std::exchange(finger.down, false))
    Input().Push(TouchEvent{finger.id, TouchPhase::Ended, finger.position});
}

void Hands::Lift(const std::string& control) {
  // Looking first keeps the index operator from adding a finger with id 0 for a control that was
  // never touched.
  if (fingers_.contains(control)) Lift(fingers_[control]);
}

void Hands::SteerNow(float wanted) {
  const auto panel = FingerFor("MobileCarControl").control;
  if (!panel) return;
  wanted = engine::Clamp(wanted, -1.f, 1.f);
  const float now = Input().ControlAxis("Horizontal");
  switch (panel->Get<gameplay::CarControlUI>()->nowId) {
    case 0: {
      // A button is tapped to keep the axis where it is wanted; let go, the axis returns to the middle.
      const float slack = 0.03f;
      const auto hold = [&](const std::string& control, bool down) {
        if (!down) {
          aims_.erase(control);
          return Lift(control);
        }
        Press(control, AimAt(control));
      };
      // With 0.5 wanted, the right button is held while the axis is below 0.5 and let go once it
      // gets there. Within 0.03 of the middle neither button is held.
      hold("SteerRight", wanted > slack && now < wanted);
      hold("SteerLeft", wanted < -slack && now > wanted);
      break;
    }
    // The wheel is turned by a difference, since the grip may be anywhere on its rim.
    case 1: TurnWheel(wanted - now); break;
    default: Input().Push(engine::TiltEvent{{wanted / 2, 0, 0}});
  }
}

void Hands::TurnWheel(float change) {
  const Finger& finger = FingerFor("Wheel");
  // The change is a share of full lock. If that were 200 degrees, a change of 0.25 would be 50
  // degrees.
  const float turn = change * finger.control->GetInChildren<engine::SteeringWheel>()->maxAngle;
  if (kind_ == Kind::touch) {
    // The finger is on its way to where the wheel is wanted; it gets there at its own pace.
    wheelGoal_ = (finger.down ? gripBearing_ + turn : gripBearing_) + Scatter(kFingerDegrees);
    return;
  }
  // The first call only lands the finger at the present bearing; turning starts from the next one.
  // A step of 0.02 seconds allows 12 degrees.
  if (finger.down) {
    const float limit = kWheelDegreesASecond * engine::Time().step;
    gripBearing_ += engine::Clamp(turn, -limit, limit);
  }
  HoldAt("Wheel",
         Vec2(std::sin(gripBearing_ * engine::kToRadians), std::cos(gripBearing_ * engine::kToRadians)) *
             kGripRadius);
}

void Hands::LetGo() {
  for (auto& [control, finger] : fingers_) Lift(finger);
  // Each key is in the map already, so releasing it adds no entry and the loop stays valid.
  for (auto& [key, down] : keys_) Key(key, false);
  Input().Push(engine::TiltEvent{});
  wish_ = {};
  aims_.clear();
}

void Hands::TapScreen() {
  // Calls must come in pairs with a frame between them, or the finger or key stays down.
  tapping_ = !tapping_;
  if (kind_ == Kind::keys) return Key(Key::Enter, tapping_);
  Input().Push(TouchEvent{kFirstFinger, tapping_ ? TouchPhase::Began : TouchPhase::Ended,
                          engine::TheScreen().Size() / 2.f});
}

void Hands::Act() {
  if (kind_ == Kind::analogue) return;
  if (engine::Time().game >= nextDecision_) {
    Decide();
    nextDecision_ = engine::Time().game + kDecisionSeconds * (1 + Scatter(kDecisionScatter));
  }
  // Decisions only set the goal; the finger travels towards it in every frame, and only while a
  // steering wish stands.
  if (const auto wheel = fingers_.find("Wheel"); wheel != fingers_.end() && wish_.steering) {
    gripBearing_ = engine::MoveTowards(gripBearing_, wheelGoal_, kWheelDegreesASecond * engine::Time().step);
    Press("Wheel",
          Vec2(std::sin(gripBearing_ * engine::kToRadians), std::cos(gripBearing_ * engine::kToRadians)) *
              kGripRadius);
  }
}

void Hands::Decide() {
  if (kind_ == Kind::keys) return PressKeys();
  for (auto& [control, finger] : fingers_) {
    // The wheel and the steering buttons are not in the held wishes. SteerNow looks after them, so
    // they must not be lifted here.
    if (finger.down && control != "Wheel" && !control.starts_with("Steer") && !wish_.held.contains(control)) {
      Lift(finger);
      aims_.erase(control);
    }
  }
  for (const auto& [control, offset] : wish_.held) Press(control, offset.value_or(Vec2(0)) + AimAt(control));
  if (wish_.steering) SteerNow(*wish_.steering + Scatter(kSteeringMisjudgement));
}

void Hands::PressKeys() {
  const auto wished = [&](const std::string& control) { return wish_.held.contains(control); };
  // One arrow is both gear and pedal, so the gear last wished for decides what gas means: after
  // "Reverse", "Gas" presses the down arrow. LetGo does not reset this.
  if (wished("Drive")) reverseGear_ = false;
  if (wished("Reverse")) reverseGear_ = true;
  const bool gas = wished("Gas");
  bool up = wished("Drive") || (gas && !reverseGear_), down = wished("Reverse") || (gas && reverseGear_);
  bool left = false, right = false;
  if (wish_.steering) {
    const float wanted = engine::Clamp(*wish_.steering + Scatter(kSteeringMisjudgement), -1.f, 1.f);
    const float slack = 0.03f;
    const float now = Input().ControlAxis("Horizontal");
    right = wanted > slack && now < wanted;
    left = wanted < -slack && now > wanted;
  }
  // The stick goes the way of the arrows: ahead, aslant or aside.
  if (const auto stick = wish_.held.find("DinosaurStick"); stick != wish_.held.end() && stick->second) {
    // The limits cut the circle into eight sectors of 45 degrees: a bearing of 45 presses up and
    // right, 100 only right, 120 down and right.
    const float bearing = Degrees(*stick->second);
    up = up || std::abs(bearing) < 67.5f;
    down = down || std::abs(bearing) > 112.5f;
    right = right || bearing > 22.5f;
    left = left || bearing < -22.5f;
  }
  Key(Key::Up, up);
  Key(Key::Down, down);
  Key(Key::Space, wished("Brake"));
  Key(Key::Left, left);
  Key(Key::Right, right);
}

void Hands::Key(engine::Key key, bool down) {
  // An unknown key counts as up, so a first release sends nothing, and neither does repeating a
  // state.
  if (keys_[key] == down) return;
  keys_[key] = down;
  Input().Push(engine::KeyEvent{key, down});
}

double Hands::Latency() const { return kind_ == Kind::analogue ? 0 : kLatency; }

float Hands::Misjudgement(float spread) { return kind_ == Kind::analogue ? 0 : Scatter(spread); }

Vec2 Hands::AimAt(const std::string& control) {
  if (kind_ == Kind::analogue) return Vec2(0);
  // The error is drawn once for each landing. A new one at each decision would make a resting
  // finger tremble and send moves.
  if (!aims_.contains(control))
    aims_[control] = glm::round(Vec2(Scatter(kFingerPixels), Scatter(kFingerPixels)));
  return aims_[control];
}

float Hands::Scatter(float spread) {
  // Half the spread is the standard deviation, so about 95 in 100 draws fall inside by themselves
  // and the rest are cut to the limit: a spread of 4 never gives more than 4.
  return engine::Clamp(std::normal_distribution<float>(0, spread / 2)(random_), -spread, spread);
}

}  // namespace playtest
