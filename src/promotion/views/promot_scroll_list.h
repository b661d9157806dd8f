#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "promotion/core/get_game_info_request.h"
#include "promotion/views/promot_detail_fill_item.h"

namespace PromotSystem {

/// A scroll view with a card for each game of a list.
class PromotScrollList : public engine::Component {
 public:
  /// How the scrollbar's value runs from the start of the list to its end.
  enum class ScrollbarValueType { ZeroToOne, OneToZero };

  int maxCountLimit = -1;  ///< 0 or less is no limit
  bool showDebugLog = false;
  bool limitMinShowAreaSize = false;  ///< pads a short list to the visible area
  bool isOfferWallRewardItem = false;
  bool cullEmptyOfferWallReward = false;
  ResourceTypes resourceTypes;  ///< a game that lacks one of them is left out
  engine::Ref<engine::ScrollView> scrollRect;
  ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
  engine::Ref<engine::Rect> itemParent;
  engine::Ref<engine::LayoutGroup> layoutGroup;  ///< by default the item parent's
  engine::Ref<PromotDetailFillItem> itemTemplate;
  engine::Ref<engine::LayoutElement> layoutElementPreset;  ///< a card's size; by default the template's
  engine::Ref<engine::Rect> minAreaEmptySpaceItemTemplate;
  Objects emptyItemFlags, hasItemsFlags;
  Objects loadingMoreContentFlags, dragToLoadMoreContentFlags, hasLoadAllContentFlags;
  std::vector<engine::Ref<engine::LayoutElement>> additionElements;  ///< headers and footers

  GameList infos;
  std::vector<engine::Ref<PromotDetailFillItem>> items;
  bool hasLoadAllContent = false;

  virtual void Init();
  virtual void LoadNextPage() { UpdateScrollSizeState(); }
  /// For the scroll view's `onScrolled`.
  void LoadNextPageAtEnd(engine::Vec2 normalizedPosition);
  void SetInfos(const GameList& games);
  /// An empty list means that everything is loaded.
  void AddInfos(GameList games);
  void UpdateScrollSizeState();

  // Sizes and scrolling: promot_scroll_list_layout.cpp.
  void CaculateScrollContentSize();
  void ScrollToStart() { ScrollToPosition(StartValue()); }
  void ScrollToEnd() { ScrollToPosition(1 - StartValue()); }
  void ScrollPageOffset(int pageStep);
  void ScrollToPosition(float value);

 protected:
  /// Whether no earlier request is still running.
  bool MayRequest() const;

  GameInfoRequestPtr request = std::make_shared<GetGameInfoRequest>();

 private:
  /// How the cards are arranged along the axis that scrolls.
  struct Lines {
    engine::UiAxis axis;
    float spacing;
    int perLine;
  };

  void OnReset() override { GetItems(); }
  void OnFirstFrame() override { Init(); }
  void GetItems();
  void CheckCullEmptyOfferWallReward(GameList& games) const;
  void CheckCullNotMatchResourceTypes(GameList& games) const;
  void FillInfos(int start);

  engine::Vec2 CardSize() const { return {layoutElementPreset->minWidth, layoutElementPreset->minHeight}; }
  Lines ArrangeLines();
  int CaculateEmptySpaceElement(const Lines& lines, float& length) const;
  float CaculateAdditionLayoutSize(engine::UiAxis axis) const;
  void SetSizeWithCurrentAnchors(engine::UiAxis axis, float length);
  void MakeFillers(int count);
  engine::Ref<engine::Scrollbar> scrollbar() const;
  float StartValue() const { return scrollbarValueType == ScrollbarValueType::OneToZero ? 1 : 0; }

  std::vector<engine::Ref<engine::Rect>> minAreaEmptySpaceItems;
  tween::Tween sizeAgain_;
};

/// Lists the promoted games, all at once.
class PromotScrollList_PromotGames : public PromotScrollList {
 public:
  void Init() override;
};

/// Lists the maker's other games, page by page.
class PromotScrollList_UnPromotGames : public PromotScrollList {
 public:
  void Init() override;
  void LoadNextPage() override;

 private:
  void OnFrame() override;
  void RequestPage();
  void AddPage(const GameList& page, bool failed);

  int received_ = 0;  ///< with those that were left out, so that the next page repeats none
  bool pageWasLeftOut_ = false;
};

}  // namespace PromotSystem
