#pragma once

#include <string>
#include <vector>

#include "engine/input/axes.h"
#include "engine/ui/controls/dpad.h"
#include "shell/ui/state_buttons.h"

// The layouts are numbered 0 for arrow buttons, 1 for the steering wheel and 2 for tilt.
namespace gameplay {

/// The settings' choice of a control layout, kept in the preferences.
class CtrlChoose : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> yess;  ///< a mark for each layout
  int nowChoose = 0;

  void Choose1() { Choose(0); }
  void Choose2() { Choose(1); }
  void Choose3() { Choose(2); }
  void Freash();

 private:
  void OnFirstFrame() override;
  void Choose(int layout);
};

/// Shows the chosen layout on the driving panel.
class CarControlUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> contrls;
  int nowId = 0;

  void FreashCtrl();
  void ChangeCtrl(int id);
  void ChangeTo1() { ChangeCtrl(0); }
  void ChangeTo2() { ChangeCtrl(1); }
  void ChangeTo3() { ChangeCtrl(2); }

 private:
  void OnFirstFrame() override;
};

/// Two buttons that ease an axis towards +1 and -1. With both held, the later one wins.
class MobileButtonDirHandle : public engine::Component {
 public:
  std::string axisName = "Horizontal";
  float responseSpeed = 3, returnToCentreSpeed = 3;
  engine::Ref<engine::Button> addButton, subButton;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void Follow(const engine::Button& button, bool& held, float direction);

  std::shared_ptr<engine::VirtualAxis> m_Axis = std::make_shared<engine::VirtualAxis>();
  bool isAdd = false, isSub = false;
  float lastDir = 0;
};

/// Feeds an axis with the device's tilt.
class AccelerometerAxis : public engine::Component {
 public:
  std::string axisName = "Horizontal";
  float gyroTiltMultiplier = 2;

 private:
  void OnEnabled() override;
  void OnDisabled() override { valueAxis->value = 0; }
  void OnFrame() override;

  std::shared_ptr<engine::VirtualAxis> valueAxis;
};

/// A pedal that pushes an axis forward or back, as its gear toggle says.
class ThrottleCtrl1 : public engine::Component {
 public:
  engine::Ref<engine::Toggle> gears;  ///< on is forward
  std::string Name;

  void OnThrottleDown();
  void OnThrottleUp();
};

/// The switch between drive and reverse.
class DirCtrl : public engine::Component {
 public:
  engine::Ref<engine::DPadAxis> button;
  engine::Ref<shell::TwoStateButton> dButton, rButton;

  void OnUp() { Select(true); }
  void OnDown() { Select(false); }

 private:
  void OnFirstFrame() override { OnUp(); }
  void Select(bool drive);
};

/// For trying physics out: sends its body off sideways.
class Ctrl : public engine::Component {
  void OnFirstFrame() override;
};

}  // namespace gameplay
