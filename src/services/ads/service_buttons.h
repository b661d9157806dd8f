#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "services/ads/sdk_manager.h"

namespace shell {
class UiAnimation;
}

namespace services {

/// The base of a button that acts when the pointer is released over it.
class ReleaseButton : public engine::Component, public engine::PressListener {
 public:
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  /// Tells the player that the store, which the button would open, is not to be had here.
  void SayThereIsNoStore();

 private:
  virtual void OnReleased() = 0;
};

/// Opens the maker's other games. It has one look for when they are loaded, and one for when they are not.
class MoreGameButton : public ReleaseButton {
 public:
  bool currentPromotFlag = false;
  engine::Ref<engine::Object> promotStateObject, unPromotStateObject;
  std::string analyticsKeyWord;
  bool showPublisherPage = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

  static void OpenMoreGames(bool publisherPage, MoreGameDialogType dialog, const std::string& keyword) {
    SDKManager::Instance()->OpenMoreGames(publisherPage, dialog, keyword);
  }
  static void ToggleActive(const engine::Ref<engine::Object>& target, bool flag);

 private:
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override;
  void OnReleased() override;
};

/// Draws the eye to a more-games button now and then, while the list is ready.
class MoreGameAnimation : public engine::Component {
 public:
  engine::Ref<engine::Object> hasObject, noObject;
  float timeDuration = 5;  ///< unscaled seconds between two animations
  engine::Ref<shell::UiAnimation> frameAnimation;
  std::string uitweenname = "MoreGameShake";  ///< shown after each animation

 private:
  void OnFirstFrame() override { timer = timeDuration; }
  void OnFrame() override;
  void Play();
  void Finish();

  float timer = 0;
  bool isPlaying = false;
};

/// Handlers for plain buttons.
class NewSDKShow : public engine::Component {
 public:
  static void showMoreGame() {
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
  }
  static void showRateHandle() { SDKManager::Instance()->ShowGameRatePage(); }
};

/// Opens the publisher's page on the first social network.
class TwitterButton : public ReleaseButton {
 public:
  static void OpenTwitter() { SDKManager::Instance()->OpenTwitter(); }

 private:
  void OnReleased() override { OpenTwitter(); }
};

/// Opens the publisher's page on the second social network.
class FaceBookButton : public ReleaseButton {
 public:
  static void OpenFacebook() { SDKManager::Instance()->OpenFacebook(); }

 private:
  void OnReleased() override { OpenFacebook(); }
};

/// Opens the game's page in the store.
class RatemeButton : public ReleaseButton {
 public:
  static void ShowGameRatePage() { SDKManager::Instance()->ShowGameRatePage(); }

 private:
  void OnReleased() override;
};

/// Shows whether an interstitial is ready. The content binds `ShowInterstitialAds` to its click.
class InterstitialAdStateButton : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
  bool autoDetectAdStateAndChangeType = true;  ///< any kind that is ready will do
  bool adStateFlag = false;
  bool preAdStateFalg = true;  ///< the state that is shown
  Objects availableStateItems, noAvailableStateItems;

  static void ToggleActive(const Objects& targets, bool flag);

  void ShowInterstitialAds() const;
  void SetAdState() { SetAdState(adStateFlag); }
  void SetAdState(bool flag);

 private:
  void OnFirstFrame() override { SetAdState(IsAvailable()); }
  void OnFrame() override;
  bool IsAvailable() const;
};

}  // namespace services
