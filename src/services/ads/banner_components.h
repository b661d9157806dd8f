#pragma once

#include "services/ads/banner_show_options.h"
#include "services/ads/sdk_component.h"

namespace services {

/// A screen's request for a banner, from its first frame until it is disabled.
class SDKBannerAdComponent : public SDKComponent {
 public:
  enum class PromotBannerOption { None, ForcePromotBanner };

  BannerShowOptions ShowOption;
  PromotBannerOption promotBannerOption = PromotBannerOption::None;
  bool destroyToClose = false;  ///< so that the next placement gets a fresh banner

  bool isBannerAdReadyFlag() const;
  void LoadBannerAd();
  void CloseBanner();
  void FreashData() override;

 private:
  void OnFirstFrame() override { LoadBannerAd(); }
  void OnFrame() override;
  void OnDisabled() override { CloseBanner(); }
  bool MustSwitchToHouseBanner() const;
};

/// Keeps every banner off a panel that must not be covered.
class BannerToggler : public engine::Component {
 public:
  bool autoLockBanner = false;    ///< on being enabled
  bool autoUnLockBanner = false;  ///< on being disabled

  void LockBanner() { LockBanner(object); }
  void LockBanner(const engine::Ref<engine::Object>& holder);
  void UnLockBanner() { UnLockBanner(object); }
  void UnLockBanner(const engine::Ref<engine::Object>& holder);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace services
