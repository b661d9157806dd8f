/*
 * Answers questions about level progress and changes the player's coins. The player's record is
 * kept in Main, so callers share one money and one nowlevel. Level records are built anew for each
 * question, so a change to one reaches the next only through the preferences.
 */
#include "shell/data/progress.h"

#include "engine/core/core.h"
#include "shell/data/item_keys.h"
#include "shell/util/singletons.h"

namespace shell {

ENUM(UnlockTypeDataKeys, None, Coin, WatchAd, CoinAndWatchAd);
COMPONENT(Main, engine::Component);

namespace {

void LogLastLevel() { engine::LogInfo(" Last Level"); }

bool CanSkipTo(const Record<LevelData>& level) {
  if (!level) {
    LogLastLevel();
    return false;
  }
  engine::LogInfo("{}", level->Key);
  if (level->isunlcok) engine::LogInfo("Next Level unlocked");
  return !level->isunlcok;
}

}  // namespace

engine::Ref<Main> Main::Sington() { return NamedSingleton<Main>("Main"); }

Record<UserData> Main::GetUserData() {
  if (GameDataExtensions::IsNullOrEmpty(_userData)) {
    _userData = GameDataExtensions::TryGetCustom<UserData>(ItemKeys::UserData_UserData);
  }
  if (!_userData) throw std::runtime_error("the game data has no player record");
  return _userData;
}

Record<LevelData> Main::GetNowLevelData(int level) const {
  return GameDataExtensions::TryGetCustom<LevelData>(GetLevelDataKey(level));
}

Record<LevelData> Main::GetNextLevelData() { return GetNowLevelData(GetUserData()->nowlevel + 1); }

bool Main::IsLastLevel() {
  // On the last level ExistKey logs its error too, although the absent key is an expected answer
  // here.
  if (GameDataExtensions::ExistKey(GetLevelDataKey(GetUserData()->nowlevel + 1))) return false;
  LogLastLevel();
  return true;
}

void Main::SetNextLevelUnlock() {
  if (const auto next = GetNextLevelData()) {
    // The assignment saves the flag at once, so the unlock outlasts this short-lived record and
    // shows up in the next look-up.
    next->isunlcok = true;
  } else {
    LogLastLevel();
  }
}

bool Main::CanShowSkipLevelButton() {
  const bool canSkip = CanSkipTo(GetNextLevelData());
  engine::LogInfo("Can Show Skip Button : {} --> {} -> Time: {}", GetUserData()->nowlevel,
                  engine::ToText(canSkip), static_cast<float>(engine::Time().real));
  return canSkip;
}

void AddCoins(std::int64_t amount) {
  // The sum is made in 64 bits and clamped before the cast: 2147483647 + 10 stays at 2147483647,
  // where an int would overflow.
  Player()->money = static_cast<int>(
      std::clamp<std::int64_t>(Player()->money + amount, 0, std::numeric_limits<int>::max()));
}

bool SpendCoins(int price) {
  // A price equal to the money is accepted and leaves 0.
  if (Player()->money < price) return false;
  AddCoins(-price);
  return true;
}

}  // namespace shell
