/*
 * Fills a card with one game's texts, media, price buttons and platform marks, and reports its
 * impression and clicks. FillInfo stores the record first, because the steps after it read
 * gameInfo. SendDisplayedPromotEvent then arms an action, which OnFrame runs once the screen
 * checker, if there is one, counts the card as seen. Impressions and clicks both describe the card
 * through Shown, so they name the same game and media ids.
 */
#include "promotion/views/promot_detail_fill_item.h"

#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_platform.h"

namespace PromotSystem {

RECORD(PromotDetailFillItem::PromotPlatformTypeFlags, FIELDS(platformType, platformFlags));
COMPONENT(PromotDetailFillItem, engine::Component,
          FIELDS(isOfferWallRewardItem, inScreenChecker, onClickEvent, platformFlags, randomShowItems,
                 imageInfos, videoInfos, rating_value, gameName, rating_ValueText, rating_Count, install,
                 price, offerWallReward, offerWallDescription, payforDownLoadButtons, freeFlags,
                 freeDownLoadButtons),
          METHODS(ReFillInfo, SendClickPromotEvent, OpenPromotItem, InvokeClickEvent));

namespace {

constexpr float kBestRating = 5;

void ShowOneAtRandom(const Objects& choices) {
  if (choices.empty()) return;
  const int count = static_cast<int>(choices.size());
  // The remainder maps the draw to an index: with three choices a draw of 200 gives 200 % 3 = 2,
  // the third one.
  const int chosen = engine::Random().Int(0, count * 100) % count;
  for (int index = 0; index < count; ++index) SetActive(choices[index], index == chosen);
}

}  // namespace

void PromotDetailFillItem::FillInfo(GamePtr game) {
  gameInfo = std::move(game);
  if (!HoldsGame()) {
    // The card still shows the game before, which must not be reported under this record.
    waitForSendDisplayAction = nullptr;
    return PromotDebug::LogError("Null Game Info", this);
  }
  // The loaders must be set before UpdateResourceIds, which reads the ids from them and skips
  // slots without one.
  GetInfoLoaders();
  UpdateResourceIds();
  CheckInfos();
  FillTexts();
  SetDownLoadButtons(gameInfo->IsFreeDownload());
  SetPlatformType(PromotSystemManagers::Instance()->platform());
  ShowOneAtRandom(randomShowItems);
}

void PromotDetailFillItem::ClearInfo() {
  gameInfo = nullptr;
  // An impression still waiting belongs to the game just removed, so it is dropped unreported.
  waitForSendDisplayAction = nullptr;
  GetInfoLoaders();
  CheckInfos();
}

void PromotDetailFillItem::GetInfoLoaders() {
  const auto load = [this](DetailResourceInfo& slot) {
    // Without a game each slot gets null, which lets ClearInfo use the same path as FillInfo.
    GetInfoLoader(slot, gameInfo ? gameInfo->GetResource(slot.resourceType, false) : nullptr);
  };
  std::ranges::for_each(imageInfos, load);
  std::ranges::for_each(videoInfos, load);
}

void PromotDetailFillItem::UpdateResourceIds() {
  resource_ids.clear();
  bool hasVideoInfo = false;  // a video hides every picture but the icon
  const auto add = [&](const DetailResourceInfo& slot) {
    if (!slot.infoLoader) return;
    const bool isVideo = slot.resourceType == PromotResourceType::ShortVideo;
    hasVideoInfo |= isVideo;
    // Only media that count as visible are listed. With a short video, an icon and a picture
    // loaded, the list holds the video and the icon.
    if (!hasVideoInfo || isVideo || slot.resourceType == PromotResourceType::Icon) {
      resource_ids.push_back(slot.infoLoader->resourceInfo.resource_id);
    }
  };
  // Videos go first, since hasVideoInfo must be settled before the pictures are judged; in the
  // other order a hidden picture would be listed.
  std::ranges::for_each(videoInfos, add);
  std::ranges::for_each(imageInfos, add);
}

void PromotDetailFillItem::FillTexts() {
  // The fill is a share of the best rating: 4.5 out of 5 gives 0.9.
  if (rating_value) rating_value->SetFillAmount(gameInfo->rating_value / kBestRating);
  SetText(rating_ValueText, gameInfo->GetRatingValueShowString());
  SetText(gameName, gameInfo->name);
  SetText(rating_Count, gameInfo->GetRatingCountShowString());
  SetText(install, gameInfo->GetInstallCountShowString());
  SetText(price, gameInfo->price);
  SetText(offerWallReward, gameInfo->gtoken);
  SetText(offerWallDescription, gameInfo->gtoken_desc);
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
  SetActive(freeFlags, isFree);
  // ShowOneAtRandom touches only the list it is given, so the buttons of the other kind have to be
  // hidden here, or they would stay from the game before.
  SetActive(isFree ? payforDownLoadButtons : freeDownLoadButtons, false);
  ShowOneAtRandom(isFree ? freeDownLoadButtons : payforDownLoadButtons);
}

void PromotDetailFillItem::SetPlatformType(PromotPlatformType platform) {
  for (const PromotPlatformTypeFlags& marks : platformFlags)
    SetActive(marks.platformFlags, marks.platformType == platform);
}

void PromotDetailFillItem::OnFrame() {
  CheckInfos();
  CheckWaitForSendDisplayAction();
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
  // Screen time gathered for the previous game must not count for this one, so the measurement
  // starts again.
  if (inScreenChecker) inScreenChecker->ResetCheckInScreen();
  waitForSendDisplayAction = nullptr;
  if (!HoldsGame()) return;
  // Shown is called when the action runs, not when it is armed, so the report carries the ids held
  // at that moment.
  waitForSendDisplayAction = [this, checkSendCondition] {
    PromotSystemManagers::Instance()->statistics.AddDisplayedEvent(Shown(), checkSendCondition);
  };
}

void PromotDetailFillItem::CheckWaitForSendDisplayAction() {
  const bool seen = !inScreenChecker || inScreenChecker->hasDisplayedInScreen();
  // The action is taken out of the member before it is called, so one arming gives at most one
  // report. Without a checker the card counts as seen on its next frame.
  if (waitForSendDisplayAction && seen) std::exchange(waitForSendDisplayAction, nullptr)();
}

void PromotDetailFillItem::SendClickPromotEvent() {
  if (HoldsGame()) PromotSystemManagers::Instance()->statistics.AddClickEvent(Shown());
}

void PromotDetailFillItem::OpenPromotItem() {
  if (HoldsGame()) PromotPlatform::OpenMarketPage(gameInfo->url);
}

bool PromotDetailFillItem::HoldsGame() const {
  // Either an id or a name is enough; a record is turned down only when both are empty.
  return gameInfo && !(gameInfo->game_id.empty() && gameInfo->name.empty());
}

ShownCard PromotDetailFillItem::Shown() const {
  return {gameInfo, resource_ids, this, isOfferWallRewardItem};
}

}  // namespace PromotSystem
