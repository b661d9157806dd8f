/*
 * Offers an item for coins or for a video and reports the unlock to whoever bound the panel.
 * SetUnlockData stores the price and the callback and shows the ways that the type key allows.
 * Both buttons count the click first; UnLockByCashBuy then takes the coins, while UnLockByWatchAd
 * starts an ad whose completion arrives in OnRewardAdCompleted. The two paths meet in
 * UnlockSuccess, which runs the callbacks in a fixed order. A refused attempt ends in a dialog and
 * leaves the callbacks uncalled.
 */
#include "meta/economy/unlock_type_panel.h"

#include "engine/content/assets.h"
#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/economy/purchases.h"
#include "meta/menus/panel_stack.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "shell/util/extensity_method.h"

namespace meta {

using services::AnalyticsEvent;
using services::SDKManager;

COMPONENT(UnlockTypePanel, services::SDKComponent,
          FIELDS(showDubugLog, analyticsKeyWord, coin, successAdditionAction, unlockTypesRoot,
                 unlockTypeMaskRoot, coinUnlockRoot, coinUnlockMaskRoot, watchUnlockRoot, watchUnlockMaskRoot,
                 coinPriceText),
          METHODS(UpdateCoinPriceText, UpdatePriceTexts, UnLockByCashBuy, UnLockByWatchAd,
                  ShowNoEnoughCoinsDialog, ShowNoAdDialog, GoShop, UnlockSuccess));

UnlockTypePanel::TypeKey::TypeKey(const shell::Record<shell::UnlockTypeData>& type) {
  // A missing record throws here, while an empty key text is accepted and allows every way in
  // UnlockTypeAvailable.
  if (!type) throw std::invalid_argument("the record has no unlock type");
  text = type->Key;
}

void UnlockTypePanel::SetUnlockData(const TypeKey& key, bool available, int price, Callback onSuccess) {
  // The price has to be set before SetUnlockType, which writes it into the label.
  coin = price;
  SetUnlockSuccessCallback(std::move(onSuccess));
  SetUnlockType(key, available);
}

void UnlockTypePanel::SetUnlockType(const TypeKey& key, bool available) {
  // An allowed way shows its root when available and its mask when not; a way the key rules out
  // shows neither.
  const auto show = [available](const ObjectRef& root, const ObjectRef& mask, bool allowed) {
    ToggleOjectActive(root, allowed && available);
    ToggleOjectActive(mask, allowed && !available);
  };
  show(unlockTypesRoot, unlockTypeMaskRoot, true);
  if (CoinUnlockAvailable(key)) UpdateCoinPriceText();
  show(coinUnlockRoot, coinUnlockMaskRoot, CoinUnlockAvailable(key));
  show(watchUnlockRoot, watchUnlockMaskRoot, WatchUnlockAvailable(key));
}

void UnlockTypePanel::SetUnlockSuccessCallback(Callback onSuccess, Callback afterwards) {
  successCallback = std::move(onSuccess);
  secondCallback_ = std::move(afterwards);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
  analyticsKeyWord = keyword;
  // An empty keyword clears all four actions, so clicks and unlocks are no longer logged through
  // them.
  if (keyword.empty()) return SetUnlockAnalyticsAction({}, {}, {}, {});
  const auto click = [this](std::string_view way) {
    // The keyword is read when the action runs, but way is held as a view, so its text must
    // outlive the action.
    return [this, way] { AnalyticsEvent::LogUnlockItemClickEvent(analyticsKeyWord, "", way); };
  };
  const auto success = [this](std::string_view way) {
    return [this, way] { AnalyticsEvent::LogUnlockItemSuccessEvent(analyticsKeyWord, "", way); };
  };
  SetUnlockAnalyticsAction(click(AnalyticsEvent::_byCoins), success(AnalyticsEvent::_byCoins),
                           click(AnalyticsEvent::_byWatchAd), success(AnalyticsEvent::_byWatchAd));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(Action coinClick, Action coinSuccess, Action watchClick,
                                               Action watchSuccess) {
  coinClickAnalyticsAction = std::move(coinClick);
  coinSuccessAnalyticsAction = std::move(coinSuccess);
  watchAdClickAnalyticsAction = std::move(watchClick);
  watchAdSuccessAnalyticsAction = std::move(watchSuccess);
}

void UnlockTypePanel::UpdateCoinPriceText() {
  using ExtensityMethodLibrary::ExtensityMethod;
  if (coinPriceText) coinPriceText->text = ExtensityMethod::ToSeparatedNumber(engine::ToText(coin), 3, ",");
}

void UnlockTypePanel::UnLockByCashBuy() {
  CountClick("UnLockByCashBuy", coinClickAnalyticsAction);
  // A failed payment returns before the success action and the unlock, so neither follows unless
  // the coins were taken.
  if (!shell::SpendCoins(coin)) return ShowNoEnoughCoinsDialog();
  InvokeAction(coinSuccessAnalyticsAction);
  UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
  CountClick("UnLockByWatchAd", watchAdClickAnalyticsAction);
  if (!SDKManager::Instance()->IsRewardAdReady()) return ShowNoAdDialog();
  SDKManager::Instance()->WatchRewardAd(this);
}

void UnlockTypePanel::CountClick(std::string_view step, const Action& analyticsAction) const {
  if (showDubugLog) engine::LogInfo("{} : {}", step, engine::Time().game);
  // A click action that throws a standard exception is logged and dropped, so it cannot stop the
  // purchase or the ad.
  try {
    InvokeAction(analyticsAction);
  } catch (const std::exception& error) {
    engine::LogError("Invoke Click Action Error:{}", error.what());
  }
}

void UnlockTypePanel::OnRewardAdCompleted() {
  InvokeAction(watchAdSuccessAnalyticsAction);
  UnlockSuccess();
}

void UnlockTypePanel::UnlockSuccess() {
  if (showDubugLog) {
    engine::LogError("{} Unlock Type Panel Unlock Success :{} --> Time :{}", object->name,
                     GetActionInfo(successCallback), engine::Time().game);
  }
  // An empty method is only logged; the steps below still run, so the other two callbacks are not
  // lost.
  if (successCallback.method.empty()) engine::LogError("Success Callback is null");
  InvokeAction(Callback(successCallback));  // a copy, since the owner may bind the panel anew
  engine::Guarded(this, [this] { InvokeAction(successAdditionAction); });
  InvokeAction(Callback(secondCallback_));
}

// On a yes, OfferShop has "GoShop" sent to this object, so that name must stay in step with the
// method below.
void UnlockTypePanel::ShowNoEnoughCoinsDialog() { OfferShop(object); }

void UnlockTypePanel::ShowNoAdDialog() {
  shell::InfoWindowsCtrl::AddInfo(object, shell::InfoWindowsCtrl::notAdCheckinternet, "", true);
}

void UnlockTypePanel::GoShop() {
  WidgetManager::Instance()->Push({.id = WidgetName::ShopPanle, .lastActive = true});
}

bool UnlockTypePanel::UnlockTypeAvailable(const TypeKey& key, Way way) {
  // The text may name several ways, since a way counts when its name occurs anywhere in it. An
  // empty text allows all of them.
  return key.text.empty() || engine::Contains(key.text, engine::EnumName(way));
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const TypeKey& key, Way way) {
  // Here the whole text must match, so an empty key or one that names two ways gives false.
  return key.text == engine::EnumName(way);
}

void UnlockTypePanel::ToggleOjectActive(const ObjectRef& target, bool flag) {
  // Roots and masks are optional, and an object already in the wanted state is not set again.
  if (target && target->IsActiveItself() != flag) target->SetActive(flag);
}

void UnlockTypePanel::ToggleButtonInteractable(const engine::Ref<engine::Button>& button, bool flag) {
  if (button) button->interactable = flag;
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons,
                                               bool flag) {
  // A null entry is skipped by the single-button overload and does not stop the rest.
  for (const auto& button : buttons) ToggleButtonInteractable(button, flag);
}

void UnlockTypePanel::InvokeAction(const Callback& callback) {
  // No target means nothing to call, which is how an unset callback passes through UnlockSuccess.
  if (callback.target) callback.target->Call(callback.method);
}

void UnlockTypePanel::InvokeAction(const Action& action) {
  if (action) action();
}

std::string UnlockTypePanel::GetActionInfo(const Callback& callback) {
  if (callback.method.empty()) return " null Action";
  const std::string target = callback.target ? callback.target->object->name : " -> null target";
  return fmt::format("{} --> {} -- ", target, callback.method);
}

std::shared_ptr<engine::Sprite> UnlockTypePanel::GetIcon(std::string_view path) {
  return engine::TryLoad<engine::Sprite>(path);
}

}  // namespace meta
