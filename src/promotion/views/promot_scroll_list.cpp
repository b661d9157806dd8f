/*
 * Turns lists of games into cards under a scroll view and fetches more of them. Whatever a request
 * delivers goes through AddInfos, which filters it, appends it to infos, applies the limit, fills
 * the new cards and refreshes flags and size. The card at an index in items shows the game at the
 * same index in infos. One subclass replaces its list with a single answer, the other asks for
 * page after page, counting in received_ how far it has come.
 */
#include "promotion/views/promot_scroll_list.h"

#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"
#include "promotion/views/promot_offer_wall_list.h"

namespace PromotSystem {

ENUM(PromotScrollList::ScrollbarValueType, ZeroToOne, OneToZero);
COMPONENT(PromotScrollList, engine::Component,
          FIELDS(maxCountLimit, showDebugLog, limitMinShowAreaSize, isOfferWallRewardItem,
                 cullEmptyOfferWallReward, resourceTypes, scrollRect, scrollbarValueType, itemParent,
                 layoutGroup, itemTemplate, layoutElementPreset, minAreaEmptySpaceItemTemplate,
                 emptyItemFlags, hasItemsFlags, loadingMoreContentFlags, dragToLoadMoreContentFlags,
                 hasLoadAllContentFlags, additionElements),
          METHODS(LoadNextPage, LoadNextPageAtEnd, CaculateScrollContentSize, ScrollToStart, ScrollToEnd,
                  ScrollPageOffset, ScrollToPosition));
COMPONENT(PromotScrollList_PromotGames, PromotScrollList);
COMPONENT(PromotScrollList_UnPromotGames, PromotScrollList);

constexpr float kSettleSeconds = 0.5f;

void PromotScrollList::GetItems() {
  scrollRect = object->GetInChildren<engine::ScrollView>();
  if (!scrollRect || !scrollRect->content || scrollRect->content->object->ChildCount() == 0) return;
  const ObjectRef first = scrollRect->content->object->Child(0);
  itemParent = first->Get<engine::Rect>();
  layoutGroup = first->Get<engine::LayoutGroup>();
}

void PromotScrollList::Init() {
  FillInfos(0);
  UpdateScrollSizeState();
}

void PromotScrollList::LoadNextPageAtEnd(engine::Vec2 normalizedPosition) {
  // The normalized position is 0 at the bottom and 1 at the right, so these are the far ends of a
  // vertical and a horizontal list.
  if (scrollRect->vertical ? normalizedPosition.y <= 0 : normalizedPosition.x >= 1) LoadNextPage();
}

bool PromotScrollList::MayRequest() const {
  if (request->InRequesting()) PromotDebug::Log("In Requesting", this);
  return !request->InRequesting();
}

void PromotScrollList::SetInfos(const GameList& games) {
  infos.clear();
  AddInfos(games);
}

void PromotScrollList::AddInfos(GameList games) {
  // Tested before the culls: a page whose games are all left out is not the end of the list, only
  // a page that arrives empty is.
  hasLoadAllContent |= games.empty();
  CheckCullEmptyOfferWallReward(games);
  CheckCullNotMatchResourceTypes(games);
  const int start = static_cast<int>(infos.size());
  infos.insert(infos.end(), games.begin(), games.end());
  // With a limit of 10, 8 games listed and 5 arriving, infos grows to 13 and is cut to 10, and
  // loading stops. Reaching exactly 10 does not set the flag; the next game to arrive does.
  if (maxCountLimit > 0 && std::ssize(infos) > maxCountLimit) {
    infos.resize(maxCountLimit);
    hasLoadAllContent = true;
  }
  FillInfos(start);
  UpdateScrollSizeState();
}

void PromotScrollList::CheckCullEmptyOfferWallReward(GameList& games) const {
  if (!cullEmptyOfferWallReward) return;
  std::erase_if(games, [](const GamePtr& game) { return !PromotOfferWallList::CheckAllowOfferWall(*game); });
}

void PromotScrollList::CheckCullNotMatchResourceTypes(GameList& games) const {
  std::erase_if(games, [this](const GamePtr& game) {
    if (game->ContainTargetResourceTypes(resourceTypes)) return false;
    PromotDebug::LogWarning(
        fmt::format("{0} didn't match require resource types:({1})", game->ToString(), resourceTypes.size()));
    return true;
  });
}

void PromotScrollList::FillInfos(int start) {
  const int count = static_cast<int>(infos.size());
  MakeItems(items, itemTemplate, count, itemParent->object);
  // Cards before start keep their content. With start 10 and 13 games, cards 10 to 12 are filled,
  // and only card 12 passes true for checkSendCondition.
  for (int index = start; index < count; ++index) {
    PromotDetailFillItem& card = *items[index];
    card.isOfferWallRewardItem = isOfferWallRewardItem;
    card.FillInfo(infos[index]);
    card.SendDisplayedPromotEvent(/*checkSendCondition=*/index == count - 1);
  }
}

void PromotScrollList::UpdateScrollSizeState() {
  const bool mayGrow = !items.empty() && !hasLoadAllContent;
  SetActive(emptyItemFlags, items.empty());
  SetActive(hasItemsFlags, !items.empty());
  SetActive(loadingMoreContentFlags, mayGrow && request->InRequesting());
  SetActive(dragToLoadMoreContentFlags, mayGrow && !request->InRequesting());
  SetActive(hasLoadAllContentFlags, hasLoadAllContent);
  CaculateScrollContentSize();
  // Restarting the timer means that several updates in a row lead to one late measurement, half a
  // second after the last of them.
  sizeAgain_.Kill();
  sizeAgain_ = tween::After(this, kSettleSeconds, [this] { CaculateScrollContentSize(); });
}

void PromotScrollList_PromotGames::Init() {
  PromotScrollList::Init();
  if (!MayRequest()) return;
  request = PromotSystemManagers::Instance()->pages.GetPromotGameInfos(
      object, [this](const GameList& games, bool failed) {
        // A failed request leaves the cards from the base Init in place.
        if (!failed) SetInfos(games);
      });
}

void PromotScrollList_UnPromotGames::Init() {
  PromotScrollList::Init();
  // Returns before the reset, because a running request will still add its page to infos and
  // received_.
  if (!MayRequest()) return;
  // The old cards stay up until a page arrives; AddInfos then starts at 0 and fills them afresh.
  infos.clear();
  received_ = 0;
  RequestPage();
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
  PromotSystemManagers& manager = *PromotSystemManagers::Instance();
  if (!hasLoadAllContent) {
    if (MayRequest()) {
      RequestPage();
    } else if (!manager.server.inActioning()) {  // the request waits for a page that nobody is fetching
      manager.pages.RequestUnPromotListFromServer();
    }
  }
  UpdateScrollSizeState();
}

void PromotScrollList_UnPromotGames::OnFrame() {
  // A page that added no card gives the player nothing new to scroll to, so the next one is
  // requested from here. This ends once hasLoadAllContent is set, as LoadNextPage then only
  // refreshes the flags.
  if (std::exchange(pageWasLeftOut_, false)) LoadNextPage();
}

void PromotScrollList_UnPromotGames::RequestPage() {
  request = PromotSystemManagers::Instance()->pages.GetUnPromotGameInfos(
      object, std::bind_front(&PromotScrollList_UnPromotGames::AddPage, this), received_);
}

void PromotScrollList_UnPromotGames::AddPage(const GameList& page, bool failed) {
  // A failure must not reach AddInfos with an empty page, which would mark the list as complete. A
  // failed answer that still brings games is used.
  if (failed && page.empty()) return UpdateScrollSizeState();
  const std::size_t listed = infos.size();
  // Counts the page before the culls: of 10 games with 3 left out, infos gains 7 but the next
  // request starts 10 further on.
  received_ += static_cast<int>(page.size());
  AddInfos(page);
  pageWasLeftOut_ = infos.size() == listed;
}

}  // namespace PromotSystem
