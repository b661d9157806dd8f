#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace services {

/// Names, counts and sends the game's analytics events. As a base, it gives a component a keyword and a
/// switch.
class AnalyticsEvent : public engine::Component {
 public:
  using Word = std::string_view;
  using Words = std::initializer_list<Word>;

  static constexpr Word _unlock = "Unlock";
  static constexpr Word _upgrade = "Upgrade";
  static constexpr Word _vehicle = "Vehicle";
  static constexpr Word _map = "Map";
  static constexpr Word _paint = "Paint";
  static constexpr Word _wheel = "Wheel";
  static constexpr Word _gameMode = "GameMode";
  static constexpr Word _unlockVehicle = "UnlockVehicle";
  static constexpr Word _unlockScene = "UnlockMap";
  static constexpr Word _unlockPaint = "UnlockPaint";
  static constexpr Word _unlockWheel = "UnlockWheel";
  static constexpr Word _unlockGameMode = "UnlockGameMode";
  static constexpr Word _upgradeVehicle = "UpgradeVehicle";
  static constexpr Word _freeCoin = "Free Coins";
  static constexpr Word _addOil = "Add Oil";
  static constexpr Word _flyGift = "Fly Gift";
  static constexpr Word _clicked = "Clicked";
  static constexpr Word _success = "Success";
  static constexpr Word _coins = "Coins";
  static constexpr Word _watchAd = "Watch Ad";
  static constexpr Word _gold = "Gold";
  static constexpr Word _by = "By";
  static constexpr Word _byCoins = "ByCoins";
  static constexpr Word _byWatchAd = "ByWatch Ad";
  static constexpr Word _byGold = "ByGold";
  static constexpr Word _show = "Show";
  static constexpr Word _showMenu = "Show Menu";
  static constexpr Word _showButton = "Show Button";
  static constexpr Word _inGamePlay = "InGamePlay";
  static constexpr Word _houseAdBaner = "HouseAdBanner";
  static constexpr Word _houseAdNewsPanel = "HouseAdNewsPanel";
  static constexpr Word _houseAdInterstitial = "HouseAdInterstitial";

  std::string analyticsKeyWord;
  bool sendAnalyticsEvnet = true;

  /// Spaces become "_", and a name gets a prefix unless it starts with a letter. In the first seconds of a
  /// run the event is held back.
  static void LogEventHit(Word name, Word parameterName, std::int64_t parameterValue);
  static void LogEventName(Word name) { LogEventHit(name, "", 0); }
  static void LogEventName(Words words) { LogEventName(InfoBuilder(words)); }
  /// Counts one more of the event in the preferences. Its name has "{0}" where the count goes, or ends in it.
  static void LogEventCount(const std::string& nameTemplate);
  /// Nothing is counted for an empty key.
  static void LogEventCount(const std::string& itemKey, const std::string& eventType);

  /// The words that are not empty, with spaces between them.
  static std::string InfoBuilder(Words words);
  static int AddAndGetCountValue(const std::string& key);
  static std::string GetFullAnalyticsKeyName(const std::string& menuName, const std::string& itemKey) {
    return menuName + " " + itemKey;
  }
  static void CheckLogEvent(bool send, const std::function<void()>& action);
  static void CheckLogEvent(const engine::Ref<AnalyticsEvent>& sender, const std::function<void()>& action);

  static void LogItemShowEvent(Word itemType, Word keyword = "");
  static void LogItemShowMenuEvent(Word itemType, Word keyword = "");
  static void LogItemClickEvent(Word itemType, Word keyword = "", Word buttonType = "");
  static void LogItemSuccessEvent(Word itemType, Word keyword = "", Word buttonType = "");
  static void LogUnlockItemShowMenuEvent(Word itemType, Word keyword = "");
  // With two words, the second is the unlock type.
  static void LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType = "");
  static void LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType = "");
  static void LogUnlockGameModeShowMenu(Word keyword, Word unlockType);
  static void LogUnlockGameModeClick(Word keyword, Word unlockType);
  static void LogUnlockGameModeSuccess(Word keyword, Word unlockType);

  void LogAnalyticsEvent(const std::string& name) const;
  /// Lists the names that the analytics back end has defined.
  static void LogSampleAnalytics();
};

}  // namespace services
