#pragma once

#include <vector>

#include "services/ads/reward_buttons.h"

namespace meta {

/// Skips to the next level for a video on any of its buttons, while that level is still locked.
class WatchAdToSkipLevelControl : public engine::Component {
 public:
  std::vector<engine::Ref<services::WatchAdButtonWithTwoStates>> skipButtons;

  bool CanShowSkipButton() const;
  void GetSkipButtons() {
    skipButtons = object->GetAllInChildren<services::WatchAdButtonWithTwoStates>(engine::Search::All);
  }
  void OnAdNoAvailable();
  void OnSkilLevel();

 private:
  void OnReset() override { GetSkipButtons(); }
  void OnFirstFrame() override;
};

/// Skips a level for a video on one button. From the last level it goes to the title.
class WatchADsToSkipLevel : public engine::Component {
 public:
  engine::Ref<services::RewardWatchAdButton> watchADToSkipLevel;

  static void SuccessSkipLevel();

 private:
  void OnFirstFrame() override;
};

/// Shows some objects only while there is a level to skip to.
class skiplevelContral : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> buttons;

 private:
  void OnFirstFrame() override;
};

}  // namespace meta
