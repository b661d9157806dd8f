/*
 * Connects a scene's drop-downs, toggle and buttons to the promotion manager, the more-games list
 * and one banner placement. OnFirstFrame schedules InitItems, which shows the current settings and
 * registers the listeners that write changes back. A new platform or bundle is stored first and
 * then applied by a forced Init, while a new banner size or position closes the banner and loads
 * it again. The remaining methods are entry points for buttons, and many of them return quietly
 * when a control they need is not set.
 */
#include "services/demo/promot_system_demo.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/tween/tween.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/view_parts.h"
#include "services/ads/sdk_manager.h"
#include "services/demo/demo_controls.h"
#include "services/log_time.h"

namespace PromotSystem {

COMPONENT(PromotSystemDemo, engine::Component,
          FIELDS(startHead, targetEmail, bundleInput, bundleDrowDown, platform, bannerType, bannerPosition,
                 bannerAdItem, CullInstallFlagToggle),
          METHODS(MoreGamesList_InitWithCheckTimeout, MoreGameList_ShowAndCheck, MoreGameList_ShowWithDelay,
                  AddBundle, ShowBannerAd, HideBannerAd, ShowInterstitialAds, ShowFullScreenInterstitialAds,
                  OpenMoreGamesWindow, SendEmail));

using services::OfferChoice;
using services::SDKManager;

namespace {

// Dereferences the instance without a test, so callers rely on it being there.
PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }

// May return null after logging the error, so each caller tests the result before using it.
engine::Ref<PromotMoreGamesList> MoreGamesList() {
  const auto list = PromotMoreGamesList::Instance();
  if (!list) engine::LogError("Null Promot MoreGames List");
  return list;
}

// Works on a copy of the list, so Init is not handed the very member it may be replacing. The
// selection is passed separately from the new entry: adding "b" to a list of "a" with "a" chosen
// hands over both entries and leaves "a" chosen.
void AddChoice(shell::DropDownItem& dropDown, const std::string& choice, const std::string& chosen) {
  auto choices = dropDown.itemList;
  engine::AddOnce(choices, choice);
  dropDown.Init(choices, chosen);
}

}  // namespace

void PromotSystemDemo::OnFirstFrame() {
  // The result is dropped on purpose: the call asks for the manager ahead of the delayed
  // InitItems, which reads its platform and bundle.
  PromotSystemManagers::Instance();
  tween::After(this, 1, [this] { InitItems(); });
}

void PromotSystemDemo::InitItems() {
  // SetPlatform has to come before Init, so that the forced set-up runs with the platform just
  // chosen.
  OfferChoice(this, {platform}, Manager().platform(), [](PromotPlatformType chosen) {
    Manager().SetPlatform(chosen);
    Manager().Init(/*forceClearAll=*/true);
  });
  if (bundleDrowDown) {
    // The current bundle serves as both entry and selection, so the drop-down offers it even if
    // its list lacked it. The listener is added afterwards and therefore does not hear this first
    // fill.
    AddChoice(*bundleDrowDown, Manager().bundle(), Manager().bundle());
    bundleDrowDown->ValueChangeEvent.Listen(this, [](const auto& changed) {
      Manager().SetBundle(changed->Value());
      Manager().Init(/*forceClearAll=*/true);
    });
  }
  if (bannerAdItem) InitBannerItems();
  if (CullInstallFlagToggle) {
    // The toggle takes the stored value before the listener exists, so showing the setting does
    // not write it back.
    CullInstallFlagToggle->SetOn(Manager().cullInstalledGames());
    CullInstallFlagToggle->onChanged.Listen(this, [](bool on) { Manager().SetCullInstallFlag(on); });
  }
}

void PromotSystemDemo::InitBannerItems() {
  // The drop-down starts from the placement's own option. A choice is written there before
  // ReloadBanner, because the load that follows takes no arguments.
  OfferChoice(this, {bannerType}, bannerAdItem->ShowOption.Size, [this](PromotBannerType size) {
    bannerAdItem->ShowOption.Size = size;
    ReloadBanner();
  });
  OfferChoice(this, {bannerPosition}, bannerAdItem->ShowOption.Position,
              [this](engine::BannerPosition position) {
                bannerAdItem->ShowOption.Position = position;
                ReloadBanner();
              });
}

void PromotSystemDemo::ReloadBanner() {
  // Closing comes first, so the banner with the old options is gone before the next load is asked
  // for.
  HideBannerAd();
  ShowBannerAd();
}

void PromotSystemDemo::ShowBannerAd() {
  if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
  if (bannerAdItem) bannerAdItem->CloseBanner();
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
  const auto list = MoreGamesList();
  // Written before the null test, so the log shows the call even when there is no list.
  engine::LogError("MoreGamesList_InitWithCheckTimeout");
  if (list) list->InitWithCheckTimeout();
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
  const auto list = MoreGamesList();
  engine::LogError("MoreGameList_ShowAndCheck,  forceTimeOut{}", engine::ToText(forceTimeOut));
  // Built as a local string and captured by value, so both callbacks own their text and may run
  // after this method has returned.
  const std::string header = "Show MoreGameList With forceTimeOut:" + engine::ToText(forceTimeOut);
  if (!list) return;
  list->ShowAndCheck([header] { services::ShowTip(header + " Success"); },
                     [header] { services::ShowTip(header + " Fail"); }, forceTimeOut, false, false);
}

void PromotSystemDemo::MoreGameList_ShowWithDelay() {
  // The check is started first, and the list is then shown without forcing a time-out. Each of the
  // two calls looks up the list and tests it for itself.
  MoreGamesList_InitWithCheckTimeout();
  MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::AddBundle() {
  // Passing the drop-down's present value as the selection means that a new bundle is only
  // offered; the manager changes when the user picks it.
  if (bundleInput && bundleDrowDown) AddChoice(*bundleDrowDown, bundleInput->text, bundleDrowDown->Value());
}

void PromotSystemDemo::ShowInterstitialAds() {
  SDKManager::Instance()->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void PromotSystemDemo::ShowFullScreenInterstitialAds() { Manager().views.ShowFullScreenInterstitialAds(); }

void PromotSystemDemo::OpenMoreGamesWindow() { Manager().views.OpenPromotMoreGames(/*isPublisher=*/false); }

void PromotSystemDemo::SendEmail() {
  if (!startHead || !targetEmail) return;
  // The two texts are joined with nothing between them, so startHead must hold everything that
  // comes before the target, such as "mailto:".
  const std::string link = startHead->text + targetEmail->text;
  engine::LogInfo("SendEmail:{} --> Time {}", link, services::GameTime());
  engine::TheDevice().OpenOwnAddress(link);
}

}  // namespace PromotSystem
