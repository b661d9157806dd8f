/*
 * Runs the single dialog that offers an item for coins or for a video, and reports the answer by
 * calling a method by name on the object that asked. AddInfo closes a dialog that is still open,
 * spawns a new one and keeps it in sington(), where destroy() finds it. A tap on buy answers at
 * once, while a tap on the video answers only when OnRewardAdCompleted arrives. Both go through
 * Answer, which sends the method and then closes.
 */
#include "meta/economy/watch_ad_to_unlock_item.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_manager.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"

namespace meta {

using services::SDKManager;

COMPONENT(WatchAdToUnlockItem, services::SDKComponent,
          FIELDS(info, itembuyText, messTarget, buyFunction, watchadFunction, buttonimage, noad, havead,
                 closeBtn, closeText, closeImage),
          METHODS(OnBuy, OnWatchAd, Close));

void WatchAdToUnlockItem::AddInfo(const engine::Ref<engine::Object>& target, const std::string& question,
                                  const std::string& itemtext, const std::string& buyMethod,
                                  const std::string& watchMethod, bool isShowBG) {
  // Must come first: the assignment to sington() below drops the only reference kept here to the
  // older dialog.
  destroy();
  const auto root = engine::Spawn("WatchAdToUnlockItem", {.parent = shell::FinalPosition::GetFWindow()});
  const auto dialog = sington() = root->Get<WatchAdToUnlockItem>();
  dialog->info->text = question;
  dialog->itembuyText->text = itemtext;
  dialog->messTarget = target;
  dialog->buyFunction = buyMethod;
  dialog->watchadFunction = watchMethod;
  if (isShowBG) return;
  root->Get<engine::Image>()->SetEnabled(false);
  for (const auto& control : {dialog->closeBtn, dialog->closeText, dialog->closeImage})
    control->SetActive(false);
}

void WatchAdToUnlockItem::destroy() {
  if (sington()) sington()->Close();
}

void WatchAdToUnlockItem::OnFrame() {
  buttonimage->sprite = SDKManager::Instance()->IsRewardAdReady() ? havead : noad;
}

void WatchAdToUnlockItem::OnWatchAd() {
  // An empty method name means there is nothing to call after a video, so no ad is started.
  if (watchadFunction.empty()) return;
  if (SDKManager::Instance()->IsRewardAdReady()) return SDKManager::Instance()->WatchRewardAd(this);
  shell::InfoWindowsCtrl::AddInfo(object, noAdsAvailable, "", true);
}

void WatchAdToUnlockItem::Answer(const std::string& method) {
  // A closing dialog no longer answers, so a second tap cannot send the buy method twice.
  if (object->IsBeingDestroyed()) return;
  if (messTarget) messTarget->Send(method);
  Close();
}

}  // namespace meta
