/*
 * Decides when to ask for a rating by comparing two saved, comma-joined id lists: the levels
 * completed so far, and a copy of that list taken when a dialog was last shown. CompleteLevel
 * records the level, refreshes canShowDialgoNow through CheckLevelTrigger, and parks the caller's
 * callback. The callback waits in onCloseCallBack until OnRatemeDialogClose runs it, with or
 * without a dialog in between. Preferences hold the lasting state, and the member lists are
 * reloaded from them.
 */
#include "services/dialogs/rateme_level_handler.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "services/ads/sdk_manager.h"
#include "services/log_time.h"
#include "shell/ui/dialogs/message_box.h"
#include "shell/util/singletons.h"

namespace services {

using engine::Prefs;
using engine::ToText;
using shell::MessageBox;

COMPONENT(RatemeLevelHandler, engine::Component,
          FIELDS(showRatemeLevelInterval, countLevelOnlyCurrentPlay, showRatemeCountLimit,
                 countLimitOnlyCurrentPlay, hasTwoLevel, onlyShowDiaglogAfterGameCompleteMenu),
          METHODS(ShowRatemeDialog, ResetPlayerPrefs));

engine::Ref<RatemeLevelHandler> RatemeLevelHandler::GetInstance() {
  if (!UnSafeInstance()) engine::Spawn("RatemeLevelHandler");
  return UnSafeInstance();
}

void RatemeLevelHandler::OnCreated() {
  // A duplicate that loses the claim must stop here, or it would also listen for scene loads and
  // reset the counters.
  if (!shell::ClaimPersistentSingleton(this)) return;
  engine::AfterEachSceneLoad(this, [this] { OnSceneLoaded(); });
  // Making the saved levels the baseline means that only levels completed from now on count
  // towards the interval.
  if (countLevelOnlyCurrentPlay) UpdatePreLevel();
  if (countLimitOnlyCurrentPlay) {
    Prefs().SetInt(nowShowRatemeCountPrefsKey, 0);
    engine::LogInfo("Rest Reteme Count Limit : {}", Prefs().GetInt(nowShowRatemeCountPrefsKey));
  }
  CheckLevelTrigger();
}

void RatemeLevelHandler::OnSceneLoaded() {
  sceneChangeFlagWhileDelay = true;
  // With this option the callback has already run in CompleteLevel, so the dialog shown here has
  // no completion of its own waiting on it.
  if (!onlyShowDiaglogAfterGameCompleteMenu && std::exchange(canShowDialgoNow, false)) ShowRatemeDialog();
}

void RatemeLevelHandler::CheckLevelTrigger() {
  String2List(nowLevelIds, Prefs().GetText(nowLevelPrefsKey));
  String2List(preLevelIds, Prefs().GetText(preLevelPrefsKey));
  const int shown = Prefs().GetInt(nowShowRatemeCountPrefsKey);
  const bool disabled = SDKManager::Instance()->IsRatemeDisabled();
  engine::LogInfo("now Ids ({} ) --> Old ids ( {} ) + current Limit : {} --> Limit In :{}",
                  List2String(nowLevelIds), List2String(preLevelIds), shown, showRatemeCountLimit);
  engine::LogInfo("Is Diable : {}", ToText(disabled));
  // With an interval of 3 and 4 old ids, the seventh distinct level makes the dialog due. A limit
  // of 2 lets it through at a shown count of 0 or 1.
  canShowDialgoNow = std::ssize(nowLevelIds) >= std::ssize(preLevelIds) + showRatemeLevelInterval &&
                     shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, Callback callBack) {
  // Recording comes first because it clears the scene flag and refreshes canShowDialgoNow, and
  // ShowRatemeDialogWithCheck reads both.
  CompleteLevelWithoutDialog(levelId);
  onCloseCallBack = std::move(callBack);
  onlyShowDiaglogAfterGameCompleteMenu ? ShowRatemeDialogWithCheck() : OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
  sceneChangeFlagWhileDelay = false;
  // A replayed level adds nothing, but canShowDialgoNow keeps its value and the scene flag is
  // already cleared, so a dialog that was due can still appear.
  if (engine::Holds(nowLevelIds, levelId)) return engine::LogInfo(" Already have target ID : {}", levelId);
  nowLevelIds.push_back(levelId);
  // The list is saved before the check, because CheckLevelTrigger reloads nowLevelIds from the
  // preference and would drop an unsaved id.
  Prefs().SetText(nowLevelPrefsKey, List2String(nowLevelIds));
  CheckLevelTrigger();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck() {
  engine::LogInfo("ShowRateMeDialogWithCheck : {} canShowDialgoNow : {} --> {}",
                  ToText(sceneChangeFlagWhileDelay), ToText(canShowDialgoNow), GameTime());
  canShowDialgoNow && !sceneChangeFlagWhileDelay ? ShowRatemeDialog() : OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
  // The showing is counted before the box opens, so it uses up one of the allowed dialogs whatever
  // the answer.
  OnShowRateMe();
  const auto no = WhileAlive([this] { FinishDialog(); });
  if (hasTwoLevel) {
    const std::string product = engine::TheDevice().productName;
    // This answer leaves the callback waiting; the star panel's buttons end in FinishDialog, which
    // runs it.
    const auto yes = [product] { MessageBox::ShowRatepanel(product); };
    MessageBox::ShowYesNoDialog("Are you enjoying " + product + " ?", "Yes", yes, "No", no);
  } else {
    const auto yes = WhileAlive([this] { FinishAndRate(); });
    MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", yes, "No", no);
  }
}

void RatemeLevelHandler::FinishAndRate() {
  FinishDialog();
  SDKManager::Instance()->ShowGameRatePage();
}

void RatemeLevelHandler::FinishDialog() {
  OnRatemeDialogClose();
  MessageBox::Instance()->CloseMessageBox();
}

void RatemeLevelHandler::OnRatemeDialogClose() {
  engine::LogInfo("OnRatemeDialogClose : {}", GameTime());
  // The member is emptied before the call, so a callback that completes another level can park a
  // new one without losing it, and a second close runs nothing.
  if (const Callback callback = std::exchange(onCloseCallBack, nullptr)) callback();
}

void RatemeLevelHandler::OnShowRateMe() {
  UpdatePreLevel();
  AddShowRateMe();
  // The check must follow both updates: with 7 ids in each list, 7 is less than 7 + 3, so
  // canShowDialgoNow turns false.
  CheckLevelTrigger();
}

void RatemeLevelHandler::UpdatePreLevel() {
  Prefs().SetText(preLevelPrefsKey, Prefs().GetText(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
  Prefs().SetInt(nowShowRatemeCountPrefsKey, Prefs().GetInt(nowShowRatemeCountPrefsKey) + 1);
}

void RatemeLevelHandler::ResetPlayerPrefs() {
  for (const char* key : {nowLevelPrefsKey, preLevelPrefsKey, nowShowRatemeCountPrefsKey})
    Prefs().Remove(key);
}

int RatemeLevelHandler::PlayedLevelCount() {
  Ids ids;
  String2List(ids, Prefs().GetText(nowLevelPrefsKey));
  return static_cast<int>(ids.size());
}

// An id must not contain a comma, since "a,b" would be read back as two levels.
std::string RatemeLevelHandler::List2String(const Ids& ids) { return engine::Join(ids, ","); }

RatemeLevelHandler::Ids RatemeLevelHandler::String2Array(const std::string& text) {
  return engine::Split(text, ",");
}

void RatemeLevelHandler::String2List(Ids& ids, const std::string& text) {
  ids = String2Array(text);
  // An empty first entry, as from splitting an empty preference, would count as one played level
  // and shift the interval by one.
  if (!ids.empty() && ids.front().empty()) ids.erase(ids.begin());
}

}  // namespace services
