/*
 * Opens and closes the offer wall's window, which is created when first asked for. When the player
 * comes back to the app, the stored rewards are brought up to date, and an open wall closes itself
 * if a reward waits to be claimed.
 */
#include "promotion/views/promot_offer_wall_list.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_item.h"

namespace PromotSystem {

COMPONENT(PromotOfferWallList, engine::Component, FIELDS(allowEscapeToClose, destroyToClose, rootItem),
          METHODS(Show, Close));

engine::Ref<PromotOfferWallList> PromotOfferWallList::Instance() {
  auto& instance = engine::Remembered<PromotOfferWallList>();
  // Only a newly made window is hidden; one that is already open stays as it is. The result can
  // still be null when creation fails, so callers test it.
  if (!instance && PromotItem::CheckAndCreate(instance, false)) SetActive(instance->rootItem, false);
  return instance;
}

void PromotOfferWallList::ShowOfferWall() {
  if (!CheckAllowOfferWallButton()) return PromotDebug::LogError("not allow to show PromotOfferWall");
  // The answer is not used: the wall opens either way.
  CheckHasAddRewardEvent(/*logNullError=*/true);
  if (const auto wall = Instance()) wall->Show();
}

void PromotOfferWallList::Show() {
  // Both are needed, since Close may have switched off the object and Instance hides rootItem.
  object->SetActive(true);
  SetActive(rootItem, true);
}

void PromotOfferWallList::OnFrame() {
  if (allowEscapeToClose && IsInShowing() && engine::Input().WentDown(engine::Key::Escape)) Close();
}

void PromotOfferWallList::OnAppFocus(bool focused) {
  if (!focused) return;
  CheckUpdateErrorRewardValue();
  CheckAutoClose();
}

void PromotOfferWallList::CheckAutoClose() {
  const bool rewardWaits = CheckNeedClaimReward(/*requireHasAddRewardEvent=*/false);
  PromotDebug::Log(
      fmt::format("PromotOfferWallList.CheckAutoClose. inShowingFlag:({0}), waitForClaimFlag:({1})",
                  engine::ToText(IsInShowing()), engine::ToText(rewardWaits)));
  if (!IsInShowing() || !rewardWaits) return;
  // Close may destroy this object, so no member is used after it.
  Close();
  PromotSystemManagers::Instance()->CheckAndRemoveInstallGames();
}

}  // namespace PromotSystem
