#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Something that the player works. It takes hits in its whole rectangle, sinks while it is held and springs
/// back. The motion is only drawn, so it never fights a tween of the object's scale.
class Control : public UiElement, public PressListener {
 public:
  bool interactable = true;  ///< a disabled control is drawn grey
  float pressScale = 0.92f;  ///< 1 for no motion

  void SetInteractable(bool value) { interactable = value; }
  bool IsHeld() const { return fingers_ > 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Prepare(Brush& brush) const override;
  bool TakesHits() const override { return true; }

 protected:
  Control() = default;

 private:
  /// 0 at rest, 1 fully pressed, and below 0 in the rebound.
  float Depth() const;

  int fingers_ = 0;
  std::optional<double> changedAt_;  // real time
};

/// Raises an event when it is clicked.
class Button : public Control, public ClickListener {
 public:
  Event<> onClick;

  void OnClick(const PointerEvent& event) override;
};

/// A switch, a tick box or a tab.
class Toggle : public Control, public ClickListener {
 public:
  bool isOn = false;       ///< code changes it with SetOn
  Ref<Object> onMark;      ///< active while on
  Ref<Object> offMark;     ///< active while off
  bool exclusive = false;  ///< going on switches its siblings off, and a click never switches it off
  Event<bool> onChanged;

  /// Raises the event only on a change.
  void SetOn(bool on);
  void OnClick(const PointerEvent& event) override;

 private:
  void OnEnabled() override { ShowMarks(); }
  void ShowMarks();
  void SwitchOffOthers();
};

}  // namespace engine
