#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/axes.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Which of the input's two registries a control writes to.
enum class AxisLayer { Screen, Virtual };

/// A control's axis, which the game can read only while it is connected.
class AxisOutput {
 public:
  /// Starts at 0.
  void Connect(const std::string& name, AxisLayer layer);
  void Disconnect();

  float Value() const { return axis->value; }
  void Set(float value) { axis->value = value; }

 private:
  std::shared_ptr<VirtualAxis> axis = std::make_shared<VirtualAxis>();
  AxisRegistry* registry = nullptr;
};

/// The base of the on-screen controls. It follows the first touch that lands on it, wherever that goes, until
/// the touch lifts or the control is disabled.
class TouchControl : public Component, public PressListener {
 public:
  AxisLayer layer = AxisLayer::Screen;

  bool IsTouched() const { return touchId.has_value(); }

 protected:
  /// In screen pixels; empty while the control is not touched.
  std::optional<Vec2> TouchPosition() const;
  /// From the middle of the control to a point of the screen, in the control's own units.
  Vec2 FromMiddle(Vec2 screenPoint) const;

 private:
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual void OnGrabbed(Vec2 /*screenPoint*/) {}

  void OnEnabled() final { Connect(); }
  void OnDisabled() final;
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;

  std::optional<int> touchId;
};

}  // namespace engine
