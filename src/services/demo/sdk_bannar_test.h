#pragma once

#include "services/ads/banner_components.h"
#include "shell/ui/drop_down_item.h"

namespace services {

/// The controls of the scene that tries out a banner placement's options.
class SDKBannarTest : public engine::Component {
 public:
  engine::Ref<SDKBannerAdComponent> cashBannerLoader;
  shell::DropDownItem::DropDowns bannerSizeTypeItemList, positionTypeItemList, bannerPromotOptionTypeItemList;

  void CloseBannerAd() { cashBannerLoader->CloseBanner(); }
  void ShowBannerAd() { cashBannerLoader->LoadBannerAd(); }

 private:
  void OnFirstFrame() override;
  void ChangeCashBannerSizeType(PromotSystem::PromotBannerType size);
  void ChangeLayoutPosition(engine::BannerPosition position);
  void ChangeCashBannerPromotOptionType(SDKBannerAdComponent::PromotBannerOption option);
  /// Shows the placement's options in all the drop-downs.
  void ShowOptions();

  bool showingOptions_ = false;  ///< a drop-down that is set reports that as a change
};

}  // namespace services
