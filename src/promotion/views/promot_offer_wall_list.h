#pragma once

#include "engine/core/event.h"
#include "promotion/net/game_info.h"
#include "promotion/views/view_parts.h"

namespace PromotSystem {

struct ShownCard;

/// The offer wall, which rewards the player for installing another game: its window, and its rules.
class PromotOfferWallList : public engine::Component {
 public:
  bool allowEscapeToClose = false;
  bool destroyToClose = true;
  ObjectRef rootItem;

  /// The window, made hidden when it is missing.
  static engine::Ref<PromotOfferWallList> Instance();
  static void ShowOfferWall();
  void Show();
  void Close() { destroyToClose ? object->Destroy() : object->SetActive(false); }
  bool IsInShowing() const { return rootItem && rootItem->IsActive(); }

  // The rules: offer_wall_rewards.cpp.
  /// Raised with the total of each claim. Its listeners decide what that is worth.
  static engine::Event<int>& OnOfferWallReward();
  static bool CheckHasAddRewardEvent(bool logNullError);
  static bool CheckAllowOfferWallButton();
  /// Whether the game makes an offer.
  static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
  /// Remembers a tap on an offer.
  static void AddOfferWallItem(const ShownCard& item);
  /// Whether a tapped offer's game has been installed.
  static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
  static void TryClaimOfferWallReward();
  /// Gives each tapped offer that has no reward the one that its game offers now.
  static void CheckUpdateErrorRewardValue();

 private:
  void OnFrame() override;
  void OnAppFocus(bool focused) override;
  void CheckAutoClose();
};

}  // namespace PromotSystem
