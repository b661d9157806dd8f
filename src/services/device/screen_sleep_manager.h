#pragma once

#include "engine/core/component.h"

namespace services {

/// Keeps the screen awake while the game has the focus. The first one lasts for the run.
class ScreenSleepManager : public engine::Component {
 public:
  bool disableScreenSleepWhenFocuson = true;
  bool enableScreenSlepWhenQuit = true;  ///< and in the background

  void SetScreenNeverSleep() const;
  void SetScreenSleepWithSystemSetting() const;

 private:
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;
  void OnReset() override { object->name = "ScreenSleepManager"; }
};

}  // namespace services
