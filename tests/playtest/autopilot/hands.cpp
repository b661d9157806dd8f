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
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

constexpr int kFirstFinger = 10;  // clear of the finger of script lines
constexpr float kGripRadius = 50;
constexpr float kWheelDegreesASecond = 600;

}  // namespace

Hands::Finger& Hands::FingerFor(const std::string& control) {
  Finger& finger = fingers_.try_emplace(control, Finger{kFirstFinger + 1 + static_cast<int>(fingers_.size())})
                       .first->second;
  if (!finger.control) finger.control = engine::FindByName(control);
  return finger;
}

void Hands::Hold(const std::string& control, bool down) {
  if (down) return HoldAt(control, Vec2(0));
  if (fingers_.contains(control)) Lift(fingers_[control]);
}

void Hands::HoldAt(const std::string& control, Vec2 offset) {
  Finger& finger = FingerFor(control);
  if (!finger.control || !finger.control->IsActive()) return Lift(finger);
  const Vec2 position = engine::ScreenCenterOf(*finger.control) + offset;
  if (!finger.down) {
    const auto hit = engine::UiObjectAt(position);
    if (!hit || !hit->IsWithin(*finger.control)) return;
  } else if (position == finger.position) {
    return;
  }
  Input().Push(TouchEvent{finger.id, std::exchange(finger.down, true) ? TouchPhase::Moved : TouchPhase::Began,
                          position});
  finger.position = position;
}

void Hands::Lift(Finger& finger) {
  if (std::exchange(finger.down, false))
    Input().Push(TouchEvent{finger.id, TouchPhase::Ended, finger.position});
}

void Hands::Steer(float wanted) {
  const auto panel = FingerFor("MobileCarControl").control;
  if (!panel) return;
  wanted = engine::Clamp(wanted, -1.f, 1.f);
  const float now = Input().ControlAxis("Horizontal");
  switch (panel->Get<gameplay::CarControlUI>()->nowId) {
    case 0: {
      // A button is tapped to keep the axis where it is wanted; let go, the axis returns to the middle.
      const float slack = 0.03f;
      Hold("SteerRight", wanted > slack && now < wanted);
      Hold("SteerLeft", wanted < -slack && now > wanted);
      break;
    }
    case 1: TurnWheel(wanted - now); break;
    default: Input().Push(engine::TiltEvent{{wanted / 2, 0, 0}});
  }
}

void Hands::TurnWheel(float change) {
  const Finger& finger = FingerFor("Wheel");
  if (finger.down) {
    const float limit = kWheelDegreesASecond * engine::Time().step;
    gripBearing_ += engine::Clamp(change * finger.control->GetInChildren<engine::SteeringWheel>()->maxAngle,
                                  -limit, limit);
  }
  HoldAt("Wheel",
         Vec2(std::sin(gripBearing_ * engine::kToRadians), std::cos(gripBearing_ * engine::kToRadians)) *
             kGripRadius);
}

void Hands::LetGo() {
  for (auto& [control, finger] : fingers_) Lift(finger);
  Input().Push(engine::TiltEvent{});
}

void Hands::TapScreen() {
  tapping_ = !tapping_;
  Input().Push(TouchEvent{kFirstFinger, tapping_ ? TouchPhase::Began : TouchPhase::Ended,
                          engine::TheScreen().Size() / 2.f});
}

}  // namespace playtest
