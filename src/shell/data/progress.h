#pragma once

#include "engine/core/component.h"
#include "shell/data/records.h"

namespace shell {

/// Holds the player's record for the whole run, and answers questions about level progress.
class Main : public engine::Component {
 public:
  static engine::Ref<Main> Sington();
  static std::string GetLevelDataKey(int level) { return LevelData::KeyOf(level); }

  /// The one record that every screen shares.
  Record<UserData> GetUserData();
  Record<LevelData> GetNowLevelData(int level) const;
  Record<LevelData> GetNextLevelData();

  bool IsLastLevel();
  void SetNextLevelUnlock();
  bool CanShowSkipLevelButton();

 private:
  void OnCreated() override { GameDataExtensions::InitGameDataManager(); }

  Record<UserData> _userData;
};

/// The player's record: `Player()->money += 10`.
inline Record<UserData> Player() { return Main::Sington()->GetUserData(); }

/// Stops at the largest number rather than wrapping round, and at 0.
void AddCoins(std::int64_t amount);
/// False, and nothing is paid, when the player has too few.
bool SpendCoins(int price);

}  // namespace shell
