/*
 * Opens the game's dialog and keeps the list of marked screen places, one of which the dialog
 * hangs from. AddInfo replaces the remembered dialog, fills in the new one and stores the target
 * with its two method names. OnYes and OnNo then meet in Answer, which sends the chosen name and
 * destroys the dialog. FinalPosition components enter the list when enabled and leave it when
 * disabled.
 */
#include "shell/ui/dialogs/info_windows_ctrl.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"

namespace shell {

using engine::Ref;
using engine::Vec3;

COMPONENT(InfoWindowsCtrl, engine::Component,
          FIELDS(info, body, messTarget, messFunction, noFunction, ok, yes, no), METHODS(OnYes, OnNo));
ENUM(FinalPosition::PositionType, Money, Gold, Hp, LevelTime, ChallengeTime, Score, Bullet, Gun, None, Oil,
     FWindow, CheckPoints, TokenKeys, Color1, Color2, Color3, Color4, Color5, ColorTime1, ColorTime2,
     ColorTime3, ColorTime4, ColorTime5);
COMPONENT(FinalPosition, engine::Component, FIELDS(positionType));

namespace {

std::vector<Ref<FinalPosition>>& positionList() {
  return engine::RunState<std::vector<Ref<FinalPosition>>>();
}

}  // namespace

void InfoWindowsCtrl::AddInfo(const Ref<engine::Object>& target, const std::string& text,
                              const std::string& yesMethod, bool isTip, const std::string& noMethod) {
  Ref<InfoWindowsCtrl>& sington = engine::Remembered<InfoWindowsCtrl>();
  if (sington) sington->object->Destroy();
  sington = engine::Spawn("Dialog", {*FinalPosition::GetFWindow()})->Get<InfoWindowsCtrl>();
  sington->info->text = text;
  sington->messTarget = target;
  sington->messFunction = yesMethod;
  sington->noFunction = noMethod;
  // All three buttons stay active, and a scale of 0 hides those that this form does not use.
  sington->ok->SetLocalScale(Vec3(isTip ? 1 : 0));
  sington->yes->SetLocalScale(Vec3(isTip ? 0 : 1));
  sington->no->SetLocalScale(Vec3(isTip ? 0 : 1));
}

void InfoWindowsCtrl::Answer(const std::string& method) {
  if (object->IsBeingDestroyed()) return;  // a second finger in the same frame
  // If the target is gone by now, the dialog just closes.
  if (messTarget) messTarget->Send(method);
  object->Destroy();
}

void FinalPosition::AddToList(const Ref<FinalPosition>& anchor) { engine::AddOnce(positionList(), anchor); }

void FinalPosition::RemoveFromList(const Ref<FinalPosition>& anchor) { std::erase(positionList(), anchor); }

Ref<FinalPosition> FinalPosition::GetFinalPosition(PositionType type) {
  // Searches from the back, where the newest anchors are. If A and then B are enabled with the
  // same type, B is found, and A again once B is disabled. Empty references are passed over.
  const auto latest =
      std::find_if(positionList().rbegin(), positionList().rend(),
                   [&](const Ref<FinalPosition>& anchor) { return anchor && anchor->positionType == type; });
  return latest == positionList().rend() ? nullptr : *latest;
}

Ref<engine::Object> FinalPosition::GetFWindow() {
  const Ref<FinalPosition> anchor = GetFinalPosition(PositionType::FWindow);
  return anchor ? anchor->object : engine::FindByName("FWindow");
}

}  // namespace shell
