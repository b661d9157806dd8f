/*
 * Keeps a menu button in step with the offer wall's rules by asking them on creation and again in
 * each frame, and passes the wall's rewards on to an event of its own. The two components share no
 * state and meet only in the static methods of PromotOfferWallList.
 */
#include "promotion/views/promot_offer_wall_button.h"

#include "engine/core/core.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

COMPONENT(PromotOfferWallButton, engine::Component,
          FIELDS(childRootItem, rootLayoutElement, waitCliamRewardStateItems, notWaitClaimRewardStateItems),
          METHODS(ShowOfferWall, TryClaimOfferWallReward));
COMPONENT(PromotOfferWallRewardRegister, engine::Component, FIELDS(OnOfferWallRewardEvent));

void PromotOfferWallButton::CheckButtonState() {
  const bool offerWallFlag = PromotOfferWallList::CheckAllowOfferWallButton();
  const bool waitCliamStateFlag =
      PromotOfferWallList::CheckNeedClaimReward(/*requireHasAddRewardEvent=*/true);
  SetActive(childRootItem, offerWallFlag);
  if (rootLayoutElement) rootLayoutElement->ignoreLayout = !offerWallFlag;
  SetActive(waitCliamRewardStateItems, waitCliamStateFlag);
  SetActive(notWaitClaimRewardStateItems, !waitCliamStateFlag);
}

void PromotOfferWallRewardRegister::OnEnabled() {
  // Registered under this, the same key that OnDisabled gives to Forget. The lambda keeps a bare
  // pointer to the component, so the two calls must stay paired.
  PromotOfferWallList::OnOfferWallReward().Listen(this, [this](int value) { ReceiveOfferReward(value); });
}

void PromotOfferWallRewardRegister::ReceiveOfferReward(int value) {
  PromotDebug::Log(fmt::format("{0}.ReceiveOfferReward. value:({1})", object->name, value));
  OnOfferWallRewardEvent.Raise(value);
}

}  // namespace PromotSystem
