/*
 * Runs the title menu, the help scene's buttons and the free-drive star tip. The menu's choices
 * are written to the preferences as mode flags, while scenes are changed through Loading or
 * ChangeScene. ModeInfo decides whether free drive is open and counts the stars; the player record
 * holds how many are needed. The views are filled on the first frame and do not follow later
 * changes by themselves, so the refresh methods must be called again.
 */
#include "meta/menus/cover.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/economy/unlock_type_panel.h"
#include "meta/menus/scene_select.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/loading.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

using engine::Prefs;
using shell::Loading;
using shell::ModeInfo;
using shell::UITween;

COMPONENT(Cover, services::SDKComponent,
          FIELDS(freeModeUnlockType, music, sound, isSettingOpen, destStar, destStar2, destStar3, nowStar,
                 nowStar2, LockFreemodeImage, normalFreemodeImage, unlockBar),
          METHODS(OnProMode, OnPlayer, OnFreeMode, HideFreePanel, OnSetting, OnCloseSetting, OnHelp,
                  UnlockFreeModeSuccess, CheckFreeModeIsUnlock, FreshStarNumber));
COMPONENT(HelpCtrl, engine::Component, METHODS(OnBack, OnPlay));
COMPONENT(FreeModeSingleTip, engine::Component, FIELDS(tip, numText, destNum, nowNum),
          METHODS(click, FreshStarNumber, checkShowTips));

namespace {

constexpr const char* kHasPlayed = "FristTime";

// The value stays 0 until OnPlayer writes 1, so this turns false for good once the first play has
// started.
bool IsFirstPlay() { return Prefs().GetInt(kHasPlayed) == 0; }

}  // namespace

void Cover::OnCreated() { ModeInfo::GetSington()->GameStartSet(); }

void Cover::OnFirstFrame() {
  shell::Main::Sington();
  UITween::ShowTween("Cover");
  CheckFreeModeIsUnlock();
  FreshStarNumber();
  freeModeUnlockType->UpdateCoinPriceText();
  // The panel gets the method's name as text, so a rename must be made here and in METHODS as
  // well.
  freeModeUnlockType->SetUnlockSuccessCallback({this, "UnlockFreeModeSuccess"});
}

// Asks ModeInfo anew and shows exactly one of the two pictures, so it can be called at any time.
void Cover::CheckFreeModeIsUnlock() {
  const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
  LockFreemodeImage->SetActive(!unlocked);
  normalFreemodeImage->SetActive(unlocked);
}

void Cover::FreshStarNumber() {
  const int needed = shell::Player()->unlockStarsNumber;
  const int collected = ModeInfo::GetSington()->NowStarNumber();
  destStar->text = destStar2->text = fmt::format("/{}", needed);
  nowStar->text = nowStar2->text = engine::ToText(collected);
  // The bar fills by the share collected: 15 of 60 stars give 0.25. A need of 0 leaves it empty
  // and avoids a division by zero.
  unlockBar->Get<engine::Image>()->SetFillAmount(
      needed > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 0);
}

void Cover::OnProMode() {
  // The test must come before anything marks the game as played, since OnPlayer repeats it and
  // would otherwise return without loading.
  if (IsFirstPlay()) return OnPlayer();
  Loading::LoadScene("Garage");
  Prefs().SetFlag(ModeInfo::IsFreeMode, false);
}

void Cover::OnPlayer() {
  if (!IsFirstPlay()) return;
  // Done before the level loads, as the first play skips the garage.
  LeaveLockedMap();
  Loading::LoadScene("ingame");
  Prefs().SetInt(kHasPlayed, 1);
  Prefs().SetFlag(ModeInfo::IsFreeMode, false);
}

void Cover::OnFreeMode() {
  // While free drive is locked the click only opens the unlock panel; neither the scene nor the
  // mode flags change.
  if (!ModeInfo::GetSington()->UnlockFreeMode()) return UITween::ShowTween("FreeModePanel");
  Loading::LoadScene("Garage");
  Prefs().SetFlag(ModeInfo::IsFreeMode, true);
  Prefs().SetFlag(ModeInfo::HaveEnteredFreeMode, true);
}

void Cover::UnlockFreeModeSuccess() {
  engine::LogInfo("{} UnlockFreeModeSuccess --> Time :{}", object->name, engine::Time().game);
  // The flag is stored first, so that the check at the end can find free drive open and swap the
  // pictures.
  Prefs().SetFlag(ModeInfo::FreeModeIsUnLock, true);
  HideFreePanel();
  CheckFreeModeIsUnlock();
}

void Cover::HideFreePanel() { UITween::HideTween("FreeModePanel"); }

void Cover::OnSetting() {
  // The same button opens and closes the settings. The flag is what tells the two apart, so every
  // way of closing has to go through OnCloseSetting to keep the next click right.
  if (isSettingOpen) return OnCloseSetting();
  isSettingOpen = true;
  UITween::ShowTween("Setting");
}

void Cover::OnCloseSetting() {
  isSettingOpen = false;
  UITween::HideTween("Setting");
}

void Cover::OnHelp() { shell::ChangeScene::StartChange("Help"); }

void HelpCtrl::OnEnabled() { UITween::ShowTween("Help"); }

void HelpCtrl::OnBack() { shell::ChangeScene::StartChange("Cover"); }

void HelpCtrl::OnPlay() { Loading::LoadScene("Garage"); }

void FreeModeSingleTip::OnFirstFrame() {
  // Fills the two counts that checkShowTips compares. In the other order both would still be 0 and
  // the tip would stay hidden; with 15 of 60 it shows, with 60 of 60 it does not.
  FreshStarNumber();
  checkShowTips();
}

void FreeModeSingleTip::FreshStarNumber() {
  nowNum = ModeInfo::GetSington()->NowStarNumber();
  destNum = shell::Player()->unlockStarsNumber;
  numText->text = fmt::format("{}/{}", nowNum, destNum);
}

void FreeModeSingleTip::click() { UITween::ShowTween("freemodetip"); }

}  // namespace meta
