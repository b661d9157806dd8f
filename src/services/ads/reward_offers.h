#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

namespace services {

/// The base of an offer that shows a watch button while a video is ready, and a no-ad button otherwise.
class VideoOffer : public SDKComponent {
 public:
  std::string keyWord;
  engine::Ref<engine::Button> watchAdButton, noAdButton;
  bool nowAdState = false;  ///< whether a video was ready in the last frame
  float keepTime = 0;       ///< unscaled seconds in which a further reward is ignored
  engine::Event<> OnReward;

  /// A missing target is fine.
  static void ToggleButton(const engine::Ref<engine::Button>& target, bool flag);

  void OnWatchVideo();
  virtual void FreshButtonState();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void ReadAdState();
  /// False for a reward that repeats the one just taken.
  bool AcceptReward();
};

/// Allows a few videos, and then counts down a cooldown that lasts across runs. Each has a key word of its
/// own.
class WatchAdGetReward : public VideoOffer {
 public:
  engine::Ref<engine::Button> waitAdButton;
  engine::Ref<engine::Text> text;  ///< the countdown
  int watchTimes = 3;
  float waitTime = 600;  ///< seconds
  bool wait = false;
  double lastTime = 0;  ///< the stamp at which the cooldown ends

  void FreshButtonState() override;
  void OnRewardAdCompleted() override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void CountDown();
  std::string CanWatchKey() const { return keyWord + "CanWatch"; }
  std::string EndKey() const { return keyWord + "LastReTime"; }
  std::string WatchedKey() const { return keyWord + "CanWatchTimes"; }
};

/// Allows any number of videos. With the key word "shop", each reward plays a coin animation.
class WatchADsGetRewardNoWait : public VideoOffer {
 public:
  engine::Ref<engine::Image> MoneyImage;  ///< carries a UITween
  engine::Ref<engine::Text> moneytext;
  int getMoneyCount = 1000;  ///< only shown: `OnReward` pays

  void OnRewardAdCompleted() override;
  void hideAniMoney();

 private:
  void ShowCoins();
};

/// Makes a button breathe, and swell while it is pressed.
class WatchAdGetRewardButtonEffect : public engine::Component, public engine::PressListener {
 public:
  bool clickEffect = true;
  bool IsAnimate = true;
  float animteValue = 0.1f;  ///< the depth of a breath
  float clickvalue = 0.1f;
  float nowValue = 1;
  int nowDir = 1;
  int clickDir = 0;  ///< 1 while pressed

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;

 private:
  void OnFrame() override;
};

}  // namespace services
