/*
 * Switches the looks of small buttons: one by calls that set its parts, one by reading its toggle
 * each frame.
 */
#include "shell/ui/state_buttons.h"

#include "engine/core/core.h"
#include "engine/render/texture.h"

namespace shell {

COMPONENT(ThreeStateButton, engine::Component, FIELDS(_button, redPoint, selectedObj, choosed, noSelecedObj),
          METHODS(SetChoosed, SetResPoint, SetLight));
COMPONENT(TwoStateButton, engine::Component, FIELDS(buttonName, icons),
          METHODS(ChangeToNormal, ChangeToSelect, ChangeTo));
COMPONENT(ONOFF, engine::Component, FIELDS(on, off, toggle));

void ThreeStateButton::SetChoosed(bool chosen) {
  SetActiveIfSet(selectedObj, chosen);
  SetActiveIfSet(noSelecedObj, !chosen);
  // This switches the image, while SetLight switches its object, so the dot needs both on to show.
  if (redPoint) redPoint->SetEnabled(!chosen);
  choosed = chosen;
}

void ThreeStateButton::SetResPoint(bool enable) {
  if (redPoint) SetLight(enable);
}

// The plain look is not searched for here and has to be assigned.
void ThreeStateButton::OnReset() {
  _button = Get<engine::Button>();
  if (const auto dot = object->Child("RedPoint")) redPoint = dot->Get<engine::Image>();
  selectedObj = object->Child("SelectedImage");
}

void ONOFF::OnFrame() {
  on->SetEnabled(toggle->isOn);
  off->SetEnabled(!toggle->isOn);
}

}  // namespace shell
