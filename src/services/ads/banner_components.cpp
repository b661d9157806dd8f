/*
 * Loads, shows and closes a screen's banner through the shared SDKManager, and lets a second
 * component lock banners under a holder object. LoadBannerAd registers the component with the
 * manager and CloseBanner removes it again, so the two belong in pairs. The switch to a house
 * banner is checked on loading and again in each frame, where it closes the banner and loads it
 * anew.
 */
#include "services/ads/banner_components.h"

#include "engine/core/core.h"
#include "services/ads/sdk_manager.h"

namespace services {

ENUM(SDKBannerAdComponent::PromotBannerOption, None, ForcePromotBanner);
COMPONENT(SDKBannerAdComponent, SDKComponent, FIELDS(ShowOption, promotBannerOption, destroyToClose),
          METHODS(LoadBannerAd, CloseBanner));
COMPONENT(BannerToggler, engine::Component, FIELDS(autoLockBanner, autoUnLockBanner),
          METHODS(LockBanner, UnLockBanner));

namespace {

struct Placements {
  bool hasInitCashBanner = false;
};

}  // namespace

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
  return SDKManager::Instance()->IsBannerAdReady(ShowOption);
}

bool SDKBannerAdComponent::MustSwitchToHouseBanner() const {
  return promotBannerOption == PromotBannerOption::None &&
         !SDKManager::Instance()->CheckIfEnableCashAd_Banner();
}

void SDKBannerAdComponent::LoadBannerAd() {
  if (MustSwitchToHouseBanner()) promotBannerOption = PromotBannerOption::ForcePromotBanner;
  SDKManager& ads = *SDKManager::Instance();
  // The exchange stands on the left so that the flag is set even when no banner is ready. The
  // first placement therefore loads, and later ones show a ready banner at once.
  if (std::exchange(engine::RunState<Placements>().hasInitCashBanner, true) && isBannerAdReadyFlag()) {
    ads.ShowBannerAd(ShowOption);
  } else {
    ads.LoadBannerAd(ShowOption, /*hide=*/false);
  }
  ads.AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
  const engine::Ref<SDKManager> ads = engine::Remembered<SDKManager>();
  if (!ads) return;
  if (destroyToClose) {
    ads->DestroyBannerAd();
    ads->LoadBannerAd(ShowOption, /*hide=*/true);
  } else {
    ads->HideBannerAd();
  }
  ads->RemoveSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::FreashData() {
  SDKManager::Instance()->isCashBannerOpen ? LoadBannerAd() : CloseBanner();
}

// Does not repeat: LoadBannerAd sets ForcePromotBanner, which makes the check false from the next
// frame on.
void SDKBannerAdComponent::OnFrame() {
  if (!MustSwitchToHouseBanner()) return;
  CloseBanner();
  LoadBannerAd();
}

void BannerToggler::LockBanner(const engine::Ref<engine::Object>& holder) { SDKManager::LockBanner(holder); }

void BannerToggler::UnLockBanner(const engine::Ref<engine::Object>& holder) {
  SDKManager::UnLockBanner(holder);
}

void BannerToggler::OnEnabled() {
  if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisabled() {
  if (autoUnLockBanner) UnLockBanner();
}

}  // namespace services
