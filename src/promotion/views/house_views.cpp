/*
 * Decides when the house banner, interstitials and more-games window appear, and opens store
 * pages. For the banner it keeps apart what the game wants, a flag with the last options, and what
 * is possible, a list of lock holders and the promotion switch. Hiding drops the wish, while
 * locking only covers it, so the last unlock can bring the banner back.
 */
#include "promotion/views/house_views.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/views/promot_banner.h"
#include "promotion/views/promot_moregames.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

namespace {

bool IsInDisplaying(const engine::Ref<engine::Component>& view) { return view && view->object->IsActive(); }

}  // namespace

void HouseViews::ShowBannerAd(PromotBannerShowOptions options) {
  // The wish and the options are stored even when the banner can't appear now, because
  // `UnLockBanner` shows it later from them.
  isBannerWantShowNow = true;
  preBannerShowOptions = options;
  PromotBanner::Load(currentPromotBannerItem, options.Size, options.Position);
  // The banner is loaded first and then hidden if a lock or the switch forbids it.
  if (CheckIsLockBanner() || !manager_.flags.enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

void HouseViews::LoadBanner(PromotBannerShowOptions options, bool hide) {
  // Going through `ShowBannerAd` stores the options, so after a hidden load a plain
  // `ShowBannerAd()` uses the same place and size.
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void HouseViews::HideBannerAd() {
  isBannerWantShowNow = false;
  PromotItem::Hide(currentPromotBannerItem);
}

void HouseViews::DestroyBannerAd() {
  isBannerWantShowNow = false;
  PromotItem::Destroy(currentPromotBannerItem);
}

bool HouseViews::IsInShowingBanner() {
  return isBannerWantShowNow && manager_.games.IsPromotBannerReady() && !CheckIsLockBanner() &&
         currentPromotBannerItem;
}

void HouseViews::LockBanner(const ObjectRef& holder) {
  // A holder is listed once however often it locks, so one unlock releases it.
  if (engine::Holds(lockBannerItems, holder)) return;
  PromotItem::Hide(currentPromotBannerItem);
  lockBannerItems.push_back(holder);
}

void HouseViews::UnLockBanner(const ObjectRef& holder) {
  // With holders A and B, releasing A shows nothing and releasing B shows the banner, provided it
  // is still wanted. A holder that is not in the list changes nothing.
  if (std::erase(lockBannerItems, holder) > 0 && isBannerWantShowNow && !CheckIsLockBanner()) ShowBannerAd();
}

bool HouseViews::CheckIsLockBanner() {
  // A reference to a destroyed object compares equal to null, so a holder that went away without
  // unlocking stops counting here.
  std::erase(lockBannerItems, nullptr);
  return !lockBannerItems.empty();
}

bool HouseViews::MayShow(const char* question, bool ready) const {
  const bool enabled = manager_.flags.enablePromot();
  // Both answers are logged before the decision, so the log tells a switched-off promotion from an
  // ad that is not ready.
  PromotDebug::Log(
      fmt::format("enablePromot{} --> {}:{}", engine::ToText(enabled), question, engine::ToText(ready)));
  return enabled && ready;
}

void HouseViews::ShowInterstitialAds() {
  if (MayShow("IsPromotInterstitialReady", manager_.games.IsPromotInterstitialReady())) {
    PromotItem::Display(currentPromotInterstital);
  }
}

void HouseViews::ShowFullScreenInterstitialAds() {
  if (MayShow("IsPromotFullScreenInterstitialReady", manager_.games.IsPromotFullScreenInterstitialReady())) {
    PromotItem::Display(currentPromotFullScreenInterstital);
  }
}

bool HouseViews::InShowingInterstitalTypePromotItem() const {
  return IsInDisplaying(currentPromotInterstital) || IsInDisplaying(currentPromotFullScreenInterstital);
}

bool HouseViews::InShowingPromotMoregames() const { return IsInDisplaying(currentPromotMoregames); }

bool HouseViews::OpenPromotMoreGames(bool isPublisher) {
  // For the window, success is read from whether it is active after creation, not from the attempt
  // itself.
  const bool result = isPublisher ? PromotPlatform::OpenMarketPage(manager_.flags.promotFlag.account_url)
                                  : IsInDisplaying(PromotItem::CheckAndCreate(currentPromotMoregames, true));
  PromotDebug::Log("Open Promot MoreGames : isPublisher" + engine::ToText(isPublisher) +
                   " -> result :" + engine::ToText(result));
  return result;
}

bool HouseViews::OpenGameMarketPage() {
  return PromotPlatform::OpenMarketPage(manager_.flags.promotFlag.game_url);
}

bool HouseViews::CheckAllowOfferWallButton() const {
  const auto makesOffer = [this](const GamePtr& game) {
    // Unless empty rewards are culled, one promoted game is enough, even one without a reward.
    return !manager_.cullEmptyOfferWallReward() || PromotOfferWallList::CheckAllowOfferWall(*game);
  };
  const bool hasOffers = manager_.flags.enableOfferWall() && manager_.games.hasLoadPromotGameList() &&
                         std::ranges::any_of(manager_.games.promotGames, makesOffer);
  // A waiting reward counts even when the wall is switched off or no games are loaded, so the
  // player can still collect it.
  return hasOffers || PromotOfferWallList::CheckNeedClaimReward(/*requireHasAddRewardEvent=*/true);
}

void HouseViews::Reset() {
  // This also drops the wish for a banner, so an unlock after the reset doesn't bring it back.
  DestroyBannerAd();
  PromotItem::Destroy(currentPromotInterstital);
  PromotItem::Destroy(currentPromotFullScreenInterstital);
  PromotItem::Destroy(currentPromotMoregames);
  preBannerShowOptions = {};
  lockBannerItems.clear();
}

}  // namespace PromotSystem
