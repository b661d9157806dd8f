#pragma once

#include <vector>

#include "engine/core/event.h"
#include "promotion/platform/screen_orientation_config.h"

namespace engine {
class CanvasScaler;
}

namespace PromotSystem {

/// Keeps a page's canvas upright or on its side like the screen, and may give the screen the page's setting.
class PromotCanvasOrientation : public engine::Component {
 public:
  bool showDebugLog = false;
  engine::Event<> _canvasOrientationChangeEvent;
  std::vector<engine::Ref<engine::Object>> portraitStateItems;
  std::vector<engine::Ref<engine::Object>> landscapeStateItems;
  bool detectCanvasOrientation = true;
  float detectCanvasOrientationDelay = 1;  ///< unscaled seconds from enabling until it follows the screen
  bool setDeviceOrientation = false;       ///< the screen has `targetScreenOrientation` while this is enabled
  ScreenOrientationConfig targetScreenOrientation;

  bool inChangeCanvasOrientation = false;

  engine::Ref<engine::CanvasScaler> rootCanvasScaler();
  /// `Portrait` or `LandscapeLeft`; the screen's direction when there is no scaler.
  ScreenOrientation canvasDirection();

  void CheckCanvasOrientation();
  void SetCanvasToOrientation(ScreenOrientation direction) { Run(SetCanvasOrientation(direction)); }
  void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Raise(); }
  void ChangeDeviceToTargetScreenOrientation();
  void ChangeDeviceBackToScreenOrientation();

 private:
  void OnEnabled() override;
  void OnDisabled() override { ChangeDeviceBackToScreenOrientation(); }
  void OnFrame() override;
  engine::Routine SetCanvasOrientation(ScreenOrientation direction);
  void SetScreenStateItems(ScreenOrientation direction);
  void Trace(const char* format, ScreenOrientation direction) const;

  float detectCanvasOrientationLeft = 0.5f;
  engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
};

}  // namespace PromotSystem
