#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "services/ads/sdk_component.h"
#include "shell/data/records.h"

namespace engine {
class Button;
class Text;
struct Sprite;
}  // namespace engine

namespace meta {

/// Offers the ways to unlock something, coins or a video, and tells its owner of a success. The owner does
/// the unlocking.
class UnlockTypePanel : public services::SDKComponent {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  using Way = shell::UnlockTypeDataKeys;
  using Action = std::function<void()>;

  /// A registered method of a component: `{this, "BuyVehicleSuccess"}`.
  struct Callback {
    engine::Ref<engine::Component> target;
    std::string method;
  };

  /// The key of an unlock type, given as text or by its record.
  struct TypeKey {
    TypeKey(const char* key) : text(key) {}
    TypeKey(std::string key) : text(std::move(key)) {}
    TypeKey(const shell::Record<shell::UnlockTypeData>& type);
    std::string text;
  };

  bool showDubugLog = false;
  std::string analyticsKeyWord;  ///< empty counts nothing
  int coin = 0;                  ///< the price
  engine::Event<> successAdditionAction;
  Callback successCallback;
  // Each mask shows in place of its root once there is nothing left to unlock.
  ObjectRef unlockTypesRoot, unlockTypeMaskRoot;
  ObjectRef coinUnlockRoot, coinUnlockMaskRoot;
  ObjectRef watchUnlockRoot, watchUnlockMaskRoot;
  engine::Ref<engine::Text> coinPriceText;
  Action coinClickAnalyticsAction, coinSuccessAnalyticsAction;
  Action watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;

  template <class T>
  requires shell::IPropertyUnlockType<T> && shell::IPropertyIsunlcok<T> && shell::IPropertyMoney<T>
  void SetUnlockData(const shell::Record<T>& record, Callback onSuccess) {
    SetUnlockData(record->unlockType.Get(), !record->isunlcok, record->money, std::move(onSuccess));
  }
  void SetUnlockData(const TypeKey& key, bool available, int price, Callback onSuccess);
  void SetUnlockType(const TypeKey& key, bool available);
  void SetUnlockSuccessCallback(Callback onSuccess, Callback afterwards = {});
  void SetUnlockAnalyticsAction(const std::string& keyword);
  void SetUnlockAnalyticsAction(Action coinClick, Action coinSuccess, Action watchClick, Action watchSuccess);
  void UpdateCoinPriceText();
  void UpdatePriceTexts() { UpdateCoinPriceText(); }

  void UnLockByCashBuy();
  void UnLockByWatchAd();
  void OnRewardAdCompleted() override;
  void ShowNoEnoughCoinsDialog();
  void ShowNoAdDialog();
  void GoShop();
  void UnlockSuccess();

  /// An empty key allows every way.
  static bool UnlockTypeAvailable(const TypeKey& key, Way way);
  static bool OnlyUnlockTypeAvailable(const TypeKey& key, Way way);
  static bool CoinUnlockAvailable(const TypeKey& key) { return UnlockTypeAvailable(key, Way::Coin); }
  static bool WatchUnlockAvailable(const TypeKey& key) { return UnlockTypeAvailable(key, Way::WatchAd); }
  static bool OnlyCoinUnlockAvailable(const TypeKey& key) { return OnlyUnlockTypeAvailable(key, Way::Coin); }
  static bool OnlyWatchUnlockAvailable(const TypeKey& key) {
    return OnlyUnlockTypeAvailable(key, Way::WatchAd);
  }

  // All of these leave a missing target alone.
  static void ToggleOjectActive(const ObjectRef& target, bool flag);
  template <std::derived_from<engine::Component> T>
  static void ToggleOjectActive(const engine::Ref<T>& target, bool flag) {
    if (target) ToggleOjectActive(ObjectRef(target->object), flag);
  }
  template <class T>
  static void ToggleOjectActive(const std::vector<engine::Ref<T>>& targets, bool flag) {
    for (const engine::Ref<T>& target : targets) ToggleOjectActive(target, flag);
  }
  static void ToggleButtonInteractable(const engine::Ref<engine::Button>& button, bool flag);
  static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag);
  static void InvokeAction(const Callback& callback);
  static void InvokeAction(const Action& action);
  static void InvokeAction(const engine::Event<>& event) { event.Raise(); }

  static std::string GetActionInfo(const Callback& callback);
  static std::shared_ptr<engine::Sprite> GetIcon(std::string_view path);

  template <class T>
  static void AddList(std::vector<T>& shown, std::vector<T>& hidden, const std::vector<T>& items, bool show) {
    std::ranges::copy(items, std::back_inserter(show ? shown : hidden));
  }
  /// Removes the first occurrence of each item.
  template <class T>
  static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
      if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
    }
  }

 private:
  void CountClick(std::string_view step, const Action& analyticsAction) const;

  Callback secondCallback_;
};

}  // namespace meta
