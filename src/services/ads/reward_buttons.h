#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

// Buttons that offer a rewarded video. The content binds `OnClickWatchVideo` to their click.
namespace services {

/// The base of a button with two looks: for when a video is ready, and for when none is.
class VideoStateButton : public SDKComponent {
 public:
  bool adStateFlag = false;    ///< whether a video was ready in the last frame
  bool preAdStateFalg = true;  ///< the state that is shown

  virtual void OnClickWatchVideo() = 0;
  void SetAdState();
  void CheckAdState(bool ignorePreState);
  void CheckVidwoAdPreloadState() { CheckAdState(false); }

 private:
  virtual void ShowLook(bool ready) = 0;
  void OnCreated() override { SetAdState(); }
  void OnFrame() override { CheckVidwoAdPreloadState(); }
};

/// The looks of a button that belongs to a dialog: one of two texts, and one of two sprites.
class HeldVideoButton : public VideoStateButton {
 public:
  engine::Ref<engine::Text> adStateAvailableText, adStateNoAvailableText;
  engine::Ref<engine::Image> adStateImage;
  std::shared_ptr<engine::Sprite> availableSprite, noAvailableSprite;

 protected:
  void ShowLook(bool ready) override;
};

/// Leaves the rest to its holder, whose `availableAction` starts the video with this button as the target.
/// Wrap each action in the holder's WhileAlive.
template <class Button>
class VideoButtonActions : public HeldVideoButton {
 public:
  std::function<void()> availableAction, noAvailableAction, finishWatchAdAction;
  std::function<void(engine::Ref<Button>)> availableActionButton, noAvailableActionButton,
      finishWatchAdActionButton;

  void OnClickWatchVideo() override {
    adStateFlag ? Tell(availableAction, availableActionButton)
                : Tell(noAvailableAction, noAvailableActionButton);
  }
  void OnRewardAdCompleted() override { Tell(finishWatchAdAction, finishWatchAdActionButton); }

 private:
  // The actions are copies, because running one may replace it.
  void Tell(std::function<void()> action, std::function<void(engine::Ref<Button>)> actionWithButton) {
    if (action) action();
    if (actionWithButton) actionWithButton(static_cast<Button*>(this));
  }
};

/// A dialog's video button. Its image takes each sprite's own size, and a click without a video shows a tip.
class RewardWatchAdButton : public VideoButtonActions<RewardWatchAdButton> {
 public:
  bool showNoVailableAdDialog = true;

  void OnClickWatchVideo() override;

 private:
  void ShowLook(bool ready) override;
};

/// A list item's video button, which keeps its size and shows no tip.
class RewardWatchAdButtonItem : public VideoButtonActions<RewardWatchAdButtonItem> {
 public:
  void OnClickNoAvailableVideo() {}
};

/// The base of a button that shows one of two objects, starts the video itself and raises events.
class SelfStartingVideoButton : public VideoStateButton {
 public:
  engine::Ref<engine::Object> availableObject, noAvailableObject;
  engine::Event<> onNoAvailable;
  engine::Event<> OnReward;

  void OnClickWatchVideo() override;
  void OnRewardAdCompleted() override;

 private:
  void ShowLook(bool ready) override;
};

/// The flying gift's video button.
class WatchAdWitchTwoStates_FlyReward : public SelfStartingVideoButton {};

/// A video button that counts its taps and rewards.
class WatchAdButtonWithTwoStates : public SelfStartingVideoButton {
 public:
  std::string analyticsKeyWord;  ///< empty counts nothing
  std::function<void()> onClickWatchVideoAnalyticsAction;

  /// A missing target is fine.
  static void ToggleActive(const engine::Ref<engine::Object>& target, bool flag);

  void OnClickWatchVideo() override;
  void OnRewardAdCompleted() override;

 private:
  void OnCreated() override;
};

/// Says why there is no video.
class NoADAvailable : public engine::Component {
 public:
  void OnClick();
};

}  // namespace services
