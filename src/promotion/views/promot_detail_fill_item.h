#pragma once

#include <functional>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "promotion/views/media_slots.h"
#include "promotion/views/promot_in_screen_checker.h"

namespace PromotSystem {

struct ShownCard;

/// The card that shows one of the maker's games, and reports that it was seen or tapped.
class PromotDetailFillItem : public engine::Component {
 public:
  using PromotClickEvent = engine::Event<engine::Ref<PromotDetailFillItem>>;

  /// Marks that show on one platform only.
  struct PromotPlatformTypeFlags {
    PromotPlatformType platformType = PromotPlatformType::Android;
    Objects platformFlags;
  };

  bool isOfferWallRewardItem = false;
  engine::Ref<PromotInScreenChecker> inScreenChecker;
  PromotClickEvent onClickEvent;
  std::vector<PromotPlatformTypeFlags> platformFlags;
  Objects randomShowItems;  ///< one of them shows with each game
  std::vector<ImageInfo> imageInfos;
  std::vector<VideoInfo> videoInfos;
  engine::Ref<engine::Image> rating_value;
  engine::Ref<engine::Text> gameName, rating_ValueText, rating_Count, install, price;
  engine::Ref<engine::Text> offerWallReward, offerWallDescription;
  Objects payforDownLoadButtons, freeFlags, freeDownLoadButtons;

  GamePtr gameInfo;
  std::vector<std::string> resource_ids;  ///< the media that impressions and clicks name

  /// False for no record, and for one with neither an id nor a name, which is seen and tapped as no game.
  bool HoldsGame() const;

  engine::Ref<engine::Rect> rectTransform() const { return Get<engine::Rect>(); }

  void FillInfo(GamePtr game);
  void ReFillInfo() { FillInfo(gameInfo); }
  void ClearInfo();
  void CheckInfos() { CheckDetailInfos(imageInfos, videoInfos); }

  /// Arms the impression, which is reported once the card has been seen.
  void SendDisplayedPromotEvent(bool checkSendCondition = false);
  void SendClickPromotEvent();
  void OpenPromotItem();
  void InvokeClickEvent() { onClickEvent.Raise(this); }

 private:
  void OnFrame() override;
  void GetInfoLoaders();
  void UpdateResourceIds();
  void FillTexts();
  void SetDownLoadButtons(bool isFree);
  void SetPlatformType(PromotPlatformType platform);
  void CheckWaitForSendDisplayAction();
  ShownCard Shown() const;

  std::function<void()> waitForSendDisplayAction;
};

}  // namespace PromotSystem
