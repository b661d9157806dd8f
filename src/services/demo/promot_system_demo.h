/*
 * Declares the controls with which a scene changes promotion settings and opens promotion views.
 * The public methods answer buttons, while the private ones set up the controls, from OnFirstFrame
 * through InitItems to InitBannerItems.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "services/ads/banner_components.h"
#include "shell/ui/drop_down_item.h"

namespace PromotSystem {

/// The controls of the scene that tries out the promotion system.
class PromotSystemDemo : public engine::Component {
 public:
  engine::Ref<engine::InputField> startHead, targetEmail, bundleInput;
  engine::Ref<shell::DropDownItem> bundleDrowDown, platform, bannerType, bannerPosition;
  // May be left unset: the banner methods then do nothing, and the two banner drop-downs are not
  // filled.
  engine::Ref<services::SDKBannerAdComponent> bannerAdItem;
  engine::Ref<engine::Toggle> CullInstallFlagToggle;

  void MoreGamesList_InitWithCheckTimeout();
  void MoreGameList_ShowAndCheck(bool forceTimeOut);
  void MoreGameList_ShowWithDelay();
  void AddBundle();
  void ShowBannerAd();
  void HideBannerAd();
  void ShowInterstitialAds();
  void ShowFullScreenInterstitialAds();
  void OpenMoreGamesWindow();
  void SendEmail();

 private:
  void OnFirstFrame() override;
  void InitItems();
  void InitBannerItems();
  void ReloadBanner();
};

}  // namespace PromotSystem
