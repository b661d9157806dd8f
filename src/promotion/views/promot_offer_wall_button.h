#pragma once

#include "engine/ui/layout.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

/// The menus' way to the offer wall. It hides while there is none, and changes its look when a reward waits.
class PromotOfferWallButton : public engine::Component {
 public:
  ObjectRef childRootItem;
  engine::Ref<engine::LayoutElement> rootLayoutElement;  ///< so that a hidden button takes no room
  Objects waitCliamRewardStateItems, notWaitClaimRewardStateItems;

  void CheckButtonState();
  void ShowOfferWall() { PromotOfferWallList::ShowOfferWall(); }
  void TryClaimOfferWallReward() { PromotOfferWallList::TryClaimOfferWallReward(); }

 private:
  void OnCreated() override { CheckButtonState(); }
  void OnFrame() override { CheckButtonState(); }
};

/// Hands the offer wall's rewards to the content, while it is enabled.
class PromotOfferWallRewardRegister : public engine::Component {
 public:
  engine::Event<int> OnOfferWallRewardEvent;

  void ReceiveOfferReward(int value);

 private:
  void OnEnabled() override;
  void OnDisabled() override { PromotOfferWallList::OnOfferWallReward().Forget(this); }
};

}  // namespace PromotSystem
