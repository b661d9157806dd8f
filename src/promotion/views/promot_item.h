#pragma once

#include <typeinfo>

#include "promotion/core/promoted_games.h"
#include "promotion/views/promot_detail_fill_item.h"
#include "promotion/views/rotating_view.h"

namespace PromotSystem {

/// A view that shows one promoted game at a time, on all its cards.
class PromotItem : public RotatingView {
 public:
  bool isOfferWallRewardItem = false;
  engine::Ref<PromotDetailFillItem> detailItem;
  std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

  void CheckInfoState() override;

  /// Makes a missing view from the template named after its class; it then outlives scene changes.
  template <class View>
  static engine::Ref<View> CheckAndCreate(engine::Ref<View>& view, bool autoShow) {
    if (!view) view = Create(typeid(View)).template As<View>();
    if (view && autoShow) view->object->SetActive(true);
    return view;
  }
  template <class View>
  static engine::Ref<View> Display(engine::Ref<View>& view) {
    if (CheckAndCreate(view, true)) view->CheckInfoState();
    return view;
  }
  static void Hide(const engine::Ref<Component>& view) {
    if (view) view->object->SetActive(false);
  }
  template <class View>
  static void Destroy(engine::Ref<View>& view) {
    if (view) std::exchange(view, {})->object->Destroy();
  }

 protected:
  static PromotedGames& Games();

 private:
  static engine::Ref<Component> Create(const std::type_info& type);

  virtual bool IsPromotInfoReady() { return false; }
  /// The game to show after `cullItem`.
  virtual GamePtr GetPromotInfo(const GamePtr& /*cullItem*/) { return nullptr; }

  void OnFirstFrame() override { SetOfferWallRewardItemFlag(); }
  void OnFrame() override { Poll(); }
  void SetOfferWallRewardItemFlag();
  void DisplayInfo(const GamePtr& game);
  std::vector<engine::Ref<PromotDetailFillItem>> Cards() const;
};

/// A page over the game, in place of the network's interstitial.
class PromotInterstital : public PromotItem {
  bool IsPromotInfoReady() override { return Games().IsPromotInterstitialReady(); }
  GamePtr GetPromotInfo(const GamePtr& cullItem) override {
    return Games().GetPromotInterstitialInfo(cullItem);
  }
};

/// The interstitial whose picture fills the screen.
class PromotFullScreenInterstital : public PromotItem {
  bool IsPromotInfoReady() override { return Games().IsPromotFullScreenInterstitialReady(); }
  GamePtr GetPromotInfo(const GamePtr& cullItem) override {
    return Games().GetPromotFullScreenInterstitialInfo(cullItem);
  }
};

/// Shows a game that has a short video.
class PromotVideo : public PromotItem {
  bool IsPromotInfoReady() override { return Games().IsPromotVideoReady(); }
  GamePtr GetPromotInfo(const GamePtr& cullItem) override { return Games().GetPromotVideoInfo(cullItem); }
};

/// Shows a game that has the media which the content names.
class PromotItem_UnSpecialItem : public PromotItem {
 public:
  ResourceTypes resourceTypes;

 private:
  bool IsPromotInfoReady() override { return Games().IsPromotResourceReady(targetGroup, resourceTypes); }
  GamePtr GetPromotInfo(const GamePtr& cullItem) override {
    return Games().GetPromotResourceInfo(targetGroup, resourceTypes, cullItem);
  }

  PromotedGames::ReadyInfoPtr targetGroup;
};

}  // namespace PromotSystem
