#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace services {

/// Asks for a rating after every few newly won levels, until the player has given one or refused for good.
class RatemeLevelHandler : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using Ids = std::vector<std::string>;

  static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
  static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
  static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

  int showRatemeLevelInterval = 3;  ///< different levels between two dialogs
  bool countLevelOnlyCurrentPlay = false;
  int showRatemeCountLimit = 2;
  bool countLimitOnlyCurrentPlay = true;
  bool hasTwoLevel = true;                           ///< a question and then stars, or the question alone
  bool onlyShowDiaglogAfterGameCompleteMenu = true;  ///< otherwise it waits for the next scene
  Ids preLevelIds;                                   ///< the levels won when the last dialog was shown
  Ids nowLevelIds;
  bool canShowDialgoNow = false;

  /// Made from its template on first use. It lasts for the run.
  static engine::Ref<RatemeLevelHandler> GetInstance();
  static engine::Ref<RatemeLevelHandler> Instance() { return GetInstance(); }
  static engine::Ref<RatemeLevelHandler> UnSafeInstance() { return engine::Remembered<RatemeLevelHandler>(); }

  static int PlayedLevelCount();
  static std::string List2String(const Ids& ids);
  static Ids String2Array(const std::string& text);
  static void String2List(Ids& ids, const std::string& text);

  /// `callBack` runs once: at once, or when the dialog has been answered. Wrap it in its owner's WhileAlive.
  void CompleteLevel(const std::string& levelId, Callback callBack);
  void CompleteLevelWithoutDialog(const std::string& levelId);
  void ShowRatemeDialogWithCheck();
  void ShowRatemeDialog();
  /// Runs the waiting callback, and then closes the box.
  void FinishDialog();
  void OnRatemeDialogClose();
  void CheckLevelTrigger();
  void OnShowRateMe();
  static void UpdatePreLevel();
  static void AddShowRateMe();
  static void ResetPlayerPrefs();

 private:
  void OnCreated() override;
  void OnSceneLoaded();
  void FinishAndRate();

  bool sceneChangeFlagWhileDelay = false;
  Callback onCloseCallBack;
};

}  // namespace services
