#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace shell {

/// Stretches a panel that is laid out for 800 by 480 over the whole screen.
class ScreenResolutionManager : public engine::Component {
  void OnCreated() override;
};

/// Keeps a UI element, anchored at its layer's lower left, over an object of the world.
class SceneUIItem : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  std::string TargetCanvas;   ///< the name of a canvas
  std::string TargetUILayer;  ///< the name of its child that becomes the element's parent
  float distance = 100;
  float xscale = 0, yscale = 0;  ///< canvas units in a pixel
  engine::Vec3 pointSave;        ///< the target's last place on the screen

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace shell
