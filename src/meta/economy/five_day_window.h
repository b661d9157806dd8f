#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

// A simpler daily bonus, which pays by itself when it shows on a new day. The menus use DailyBonusControl.
namespace meta {

/// One day of the window.
class DayItem : public engine::Component {
 public:
  int coins = 0;
  bool hideMoney = false;
  engine::Ref<engine::Text> dayText, moneyText;
  engine::Ref<engine::Object> image, claimedImage;
  std::shared_ptr<engine::AudioClip> sound;

  void SetToHasGet() { ShowClaimed(""); }
  void ShowAnimate();
  void PlayGetCoins();
  void PlaySound();

 private:
  void OnCreated() override;
  void ShowClaimed(const std::string& caption);
};

/// The window.
class DailyBonusCtrl : public engine::Component {
 public:
  std::vector<engine::Ref<DayItem>> list;
  int days = 5;
  engine::Ref<engine::Object> closeButton;

  static bool IsGot();
  void ShowWindow();
  void ShowCloseButton() { closeButton->SetActive(true); }
  void Close() { object->Root()->Destroy(); }

 private:
  void OnFirstFrame() override;
};

/// Buttons for trying the window out.
class DailyBonusExample : public engine::Component {
 public:
  int d = 0;

  static void OnOpen();
  /// Moves the last visit one more day into the past.
  void OneDayLater();
};

}  // namespace meta
