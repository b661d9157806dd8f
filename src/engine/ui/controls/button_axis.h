#pragma once

#include "engine/ui/controls/touch_control.h"

namespace engine {

/// Pushes an axis while it is held: the brake pedal.
class ButtonAxis : public TouchControl {
 public:
  std::string axisName = "Jump";
  float value = 1;
  float speed = 8;  ///< of the axis, for each real second

 private:
  void Connect() override { output.Connect(axisName, layer); }
  void Disconnect() override { output.Disconnect(); }
  void OnFrame() override;

  AxisOutput output;
};

}  // namespace engine
