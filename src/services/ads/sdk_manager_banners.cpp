/*
 * Passes banner requests to the network and decides on each frame whether the house banner stands
 * in for the network's. SDKManager::OnFrame calls CheckPromotBannerState with the stored
 * placement; GivesWayToHouseBanner then weighs the network's state and the locks, and the house
 * banner takes over the network's position and size. A placement forces the house banner by
 * holding a lock on the network's, so adding it, removing it and the check on each frame all work
 * through LockBanner and UnLockBanner.
 */
#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/ads/banner_components.h"
#include "services/ads/sdk_manager.h"
#include "services/log_time.h"

namespace services {

using engine::Ref;
using engine::ToText;
using PromotSystem::PromotBannerPosition;
using PromotSystem::PromotSystemManagers;

namespace {

Ref<AdNetworkAdsManagers> Network() { return AdNetworkAdsManagers::Instance(); }

bool IsHouseBannerReady() { return PromotSystemManagers::Instance()->games.IsPromotBannerReady(); }

std::string NameOrNull(const Ref<engine::Object>& object) { return object ? object->name : " null"; }

/// Decides between the two banners, taking or releasing the forcing placement's lock as it does.
bool GivesWayToHouseBanner(const Ref<engine::Object>& special) {
  const SDKManager& ads = *SDKManager::Instance();
  if (!ads.isCashBannerOpen || !Network() || !Network()->IsWantShowShowBanner()) return false;
  // A network banner that is still loading is reason enough, with or without a special placement.
  if (Network()->IsWaitingLoadingBanner()) return true;
  if (!special) return false;
  // With no house banner to put up and the network's allowed, the placement lets go, so that its
  // lock does not leave the place empty. Once a house banner is ready, the lock can be taken again
  // below.
  if (!IsHouseBannerReady() && ads.CheckIfEnableCashAd_Banner()) {
    SDKManager::UnLockBanner(special);
    return false;
  }
  // LockBanner also hides the house banner, so it is called only while no item holds a lock.
  // Calling it on each frame would keep taking down the banner that the last frame put up.
  if (!Network()->HasLockByItems()) SDKManager::LockBanner(special);
  return Network()->IsWaitingBySpecialItem(special);
}

}  // namespace

bool SDKManager::IsBannerAdReady() const {
  return CheckIfEnableCashAd_Banner() && Network() && Network()->IsBannerAdReady();
}

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
  return CheckIfEnableCashAd_Banner() && Network() && Network()->IsBannerAdReady(options);
}

// A placement may close while the game quits, after the network's wrapper has gone.

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
  engine::LogInfo("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", ToText(isCashBannerOpen), ToText(hide),
                  RealTime());
  if (isCashBannerOpen && Network()) Network()->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
  engine::LogInfo("ShowBanner : {}--> Time :{}", ToText(isCashBannerOpen), RealTime());
  if (isCashBannerOpen && Network()) Network()->ShowBannerAd(options);
}

// Unlike loading and showing, hiding and destroying ignore isCashBannerOpen, so a banner can still
// be taken down after the switch is turned off.
void SDKManager::HideBannerAd() {
  engine::LogInfo("HideBannerAd : --> Time :{}", RealTime());
  if (Network()) Network()->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
  engine::LogInfo("DestroyBannerAd : --> Time :{}", RealTime());
  if (Network()) Network()->DestroyBannerAd();
}

void SDKManager::LockBanner(const ObjectRef& holder) {
  AdNetworkAdsManagers::LockBanner(holder);
  PromotSystemManagers::Instance()->views.HideBannerAd();
}

void SDKManager::UnLockBanner(const ObjectRef& holder) { AdNetworkAdsManagers::UnLockBanner(holder); }

void SDKManager::AddSpecialPromotBannerOptionComponent(const Ref<SDKBannerAdComponent>& placement) {
  engine::LogInfo("AddSpecialPromotBannerOption :{} --> Pre Special :{} --> Time :{}",
                  engine::EnumName(placement->promotBannerOption),
                  NameOrNull(specialPromotBannerOptionBanenr), RealTime());
  if (placement->promotBannerOption == SDKBannerAdComponent::PromotBannerOption::None) return;
  specialPromotBannerOptionBanenr = placement->object;
  LockBanner(specialPromotBannerOptionBanenr);
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(const Ref<SDKBannerAdComponent>& placement) {
  engine::LogInfo("RemoveSpecialPromotBannerOption {} --> Pre Special{} --> Time {}",
                  engine::EnumName(placement->promotBannerOption),
                  NameOrNull(specialPromotBannerOptionBanenr), RealTime());
  // A placement that was replaced or never stored releases nothing. The field is emptied before
  // the unlock runs.
  if (specialPromotBannerOptionBanenr.Pointer() == placement->object)
    UnLockBanner(std::exchange(specialPromotBannerOptionBanenr, {}));
}

bool SDKManager::CheckBannerOptions(engine::BannerPosition position, PromotSystem::PromotBannerType size,
                                    PromotSystem::PromotBannerShowOptions& houseOptions) {
  const PromotSystem::PromotBannerShowOptions wanted{
      position == engine::BannerPosition::TOP ? PromotBannerPosition::Top : PromotBannerPosition::Botton,
      size};
  // Stores the wanted options but compares the old ones: a move from Top to Botton returns false
  // once, then true on the next call with the same arguments.
  return std::exchange(houseOptions, wanted) == wanted;
}

void SDKManager::CheckPromotBannerState(const ObjectRef& special) {
  auto& house = PromotSystemManagers::Instance()->views;
  if (GivesWayToHouseBanner(special)) {
    const bool inPlace = CheckBannerOptions(Network()->preBannerPosition(), Network()->preBannerSize(),
                                            house.preBannerShowOptions);
    // A banner already up in the right place is left alone, so the show call is not repeated on
    // each frame.
    if (!(inPlace && house.IsInShowingBanner()) && IsHouseBannerReady()) house.ShowBannerAd();
  } else if (house.IsInShowingBanner()) {
    house.HideBannerAd();
  }
}

}  // namespace services
