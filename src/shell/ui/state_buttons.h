#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace shell {

/// Activates or deactivates an object that the content may leave out.
inline void SetActiveIfSet(const engine::Ref<engine::Object>& target, bool active) {
  if (target) target->SetActive(active);
}

/// A tab-like button with a chosen look, a plain look, and a red dot that shows only while it is not chosen.
class ThreeStateButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> redPoint;
  engine::Ref<engine::Object> selectedObj;
  bool choosed = false;
  engine::Ref<engine::Object> noSelecedObj;

  void SetChoosed(bool chosen);
  void SetResPoint(bool enable);
  void SetLight(bool isLight) { redPoint->object->SetActive(isLight); }

 private:
  void OnReset() override;
};

/// Swaps the sprite of its own image.
class TwoStateButton : public engine::Component {
 public:
  std::string buttonName;
  std::vector<std::shared_ptr<engine::Sprite>> icons;  ///< normal, selected, then any further states

  void ChangeToNormal() { ChangeTo(0); }
  void ChangeToSelect() { ChangeTo(1); }
  void ChangeTo(int id) { Get<engine::Image>()->sprite = icons.at(id); }
};

/// Mirrors its toggle in two images.
class ONOFF : public engine::Component {
 public:
  engine::Ref<engine::Image> on, off;
  engine::Ref<engine::Toggle> toggle;

 private:
  void OnFirstFrame() override { toggle = Get<engine::Toggle>(); }
  void OnFrame() override;
};

}  // namespace shell
