#pragma once

#include "services/ads/sdk_component.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace meta {

class UnlockTypePanel;

/// The title menu: the career, free drive and its unlock, the settings and the way to the help.
class Cover : public services::SDKComponent {
 public:
  engine::Ref<UnlockTypePanel> freeModeUnlockType;
  engine::Ref<engine::Toggle> music, sound;
  bool isSettingOpen = false;
  engine::Ref<engine::Text> destStar, destStar2, destStar3;  ///< the stars that open free drive
  engine::Ref<engine::Text> nowStar, nowStar2;               ///< the stars collected
  engine::Ref<engine::Object> LockFreemodeImage, normalFreemodeImage;
  engine::Ref<engine::Object> unlockBar;

  /// To the garage, or on the very first play straight into the level.
  void OnProMode();
  /// Starts the very first play, and does nothing after it.
  void OnPlayer();
  void OnFreeMode();
  void HideFreePanel();
  void OnSetting();
  void OnCloseSetting();
  void OnHelp();

  void UnlockFreeModeSuccess();
  void CheckFreeModeIsUnlock();
  void FreshStarNumber();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
};

/// The buttons of the help scene.
class HelpCtrl : public engine::Component {
 public:
  void OnBack();
  void OnPlay();

 private:
  void OnEnabled() override;
};

/// Shows the count of stars towards free drive while some are missing.
class FreeModeSingleTip : public engine::Component {
 public:
  engine::Ref<engine::Object> tip;
  engine::Ref<engine::Text> numText;
  int destNum = 0, nowNum = 0;

  void click();
  void FreshStarNumber();
  void checkShowTips() { tip->SetActive(destNum > 0 && nowNum < destNum); }

 private:
  void OnFirstFrame() override;
};

}  // namespace meta
