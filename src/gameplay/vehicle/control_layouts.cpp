/*
 * Stores the player's steering layout as a number in the preferences and turns on-screen controls
 * and tilt into axis values. CtrlChoose saves the number, and CarControlUI reads it back when the
 * "FreashCtrl" notification arrives and shows the one matching object. The input components meet
 * the rest of the game through named axes: the two-button handler registers an axis of its own
 * among the screen axes, while tilt and throttle write to the virtual axes.
 */
#include "gameplay/vehicle/control_layouts.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "gameplay/level/car_park_game_rule.h"
#include "shell/messages/notification_center.h"

namespace gameplay {

using engine::Input;

COMPONENT(CtrlChoose, engine::Component, FIELDS(yess, nowChoose), METHODS(Choose1, Choose2, Choose3, Freash));
COMPONENT(CarControlUI, engine::Component, FIELDS(contrls, nowId),
          METHODS(FreashCtrl, ChangeCtrl, ChangeTo1, ChangeTo2, ChangeTo3));
COMPONENT(MobileButtonDirHandle, engine::Component,
          FIELDS(axisName, responseSpeed, returnToCentreSpeed, addButton, subButton));
COMPONENT(AccelerometerAxis, engine::Component, FIELDS(axisName, gyroTiltMultiplier));
COMPONENT(ThrottleCtrl1, engine::Component, FIELDS(gears, Name), METHODS(OnThrottleDown, OnThrottleUp));
COMPONENT(DirCtrl, engine::Component, FIELDS(button, dButton, rButton), METHODS(OnUp, OnDown));
COMPONENT(Ctrl, engine::Component);

namespace {

constexpr std::string_view kLayoutKey = "CtrlType";

/// A stored number that names no layout would leave the player without any steering.
int StoredLayout() {
  const int layout = engine::Prefs().GetInt(kLayoutKey);
  return layout >= 0 && layout <= 2 ? layout : 0;
}

// An index outside the list, such as -1, hides every object.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& objects, int shown) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

}  // namespace

void CtrlChoose::OnFirstFrame() {
  nowChoose = StoredLayout();
  Freash();
}

void CtrlChoose::Choose(int layout) {
  engine::Prefs().SetInt(kLayoutKey, nowChoose = layout);
  Freash();
}

void CtrlChoose::Freash() {
  const auto rule = CarParkGameRule::single();
  // The dinosaur state clears the marks only; nowChoose and the stored number stay as they were.
  ShowOnly(yess, rule && rule->isDinosaurState ? -1 : nowChoose);
}

void CarControlUI::OnFirstFrame() {
  // Listening comes first, so that the panel's own notification can reach it and show the stored
  // layout at the start.
  shell::Hub()->AddObserver(this, "FreashCtrl");
  shell::Hub()->PostNotification(this, "FreashCtrl");
}

void CarControlUI::FreashCtrl() { ChangeCtrl(StoredLayout()); }
// Shows a layout without saving it, so the next FreashCtrl goes back to the stored one.
void CarControlUI::ChangeCtrl(int id) { ShowOnly(contrls, nowId = id); }

void MobileButtonDirHandle::OnCreated() {
  Follow(*addButton, isAdd, 1);
  Follow(*subButton, isSub, -1);
}

void MobileButtonDirHandle::Follow(const engine::Button& button, bool& held, float direction) {
  const auto presses = button.object->GetOrAdd<engine::PressEvents>();
  // Capturing the reference binds to isAdd or isSub itself, so the handler stays valid after
  // Follow returns.
  presses->onDown.Listen(this, [this, &held, direction] {
    held = true;
    lastDir = direction;
  });
  presses->onUp.Listen(this, [&held] { held = false; });
}

void MobileButtonDirHandle::OnEnabled() {
  m_Axis->name = axisName;
  Input().screenAxes.Add(m_Axis);
}

void MobileButtonDirHandle::OnDisabled() { Input().screenAxes.Remove(m_Axis); }

void MobileButtonDirHandle::OnFrame() {
  // With one button held this is 1 or -1, with none 0. When the later of two is let go, the
  // difference falls back to the one still held.
  const float target = isAdd && isSub ? lastDir : static_cast<float>(isAdd - isSub);
  const float rate = isAdd || isSub ? responseSpeed : returnToCentreSpeed;
  // At a rate of 3 per second the axis goes from 0 to 1 in a third of a second, and from -1 to 1
  // in two thirds.
  m_Axis->value = engine::MoveTowards(m_Axis->value, target, rate * engine::Time().step);
}

void AccelerometerAxis::OnEnabled() { valueAxis = Input().virtualAxes.FindOrAdd(axisName); }
void AccelerometerAxis::OnFrame() { valueAxis->value = Input().Acceleration().x * gyroTiltMultiplier; }

// The gear is read at the press, so turning the toggle under a held pedal changes nothing until
// the next press.
void ThrottleCtrl1::OnThrottleDown() { Input().virtualAxes.Set(Name, gears->isOn ? 1 : -1); }
void ThrottleCtrl1::OnThrottleUp() { Input().virtualAxes.Set(Name, 0); }

void DirCtrl::Select(bool drive) {
  button->axisMultiplier = drive ? 1 : -1;
  dButton->ChangeTo(drive);
  rButton->ChangeTo(!drive);
}

void Ctrl::OnFirstFrame() { Get<engine::RigidBody>()->SetVelocity({10, 0, 0}); }

}  // namespace gameplay
