#pragma once

#include "promotion/views/promot_item.h"

namespace PromotSystem {

/// A strip with one game, along the top or the bottom of the screen.
class PromotBanner : public PromotItem {
 public:
  /// The size of one type of banner.
  struct PromotBannerSizePreset {
    PromotBannerType type = PromotBannerType::Banner;
    float lengthRation = 0.6f;  ///< a share of the canvas's reference width
    float heightPreset = 100;

    engine::Vec2 GetBannerSize(float canvasWidth) const {
      return {lengthRation * std::trunc(canvasWidth), heightPreset};
    }
  };
  using Presets = std::vector<PromotBannerSizePreset>;

  PromotBannerType nowType = PromotBannerType::SmartBanner;
  PromotBannerPosition nowPosition = PromotBannerPosition::Top;
  Presets bannerSizeLandscapePreset, bannerSizePortraitPreset;

  /// Displays the banner, making it if need be, and lays it out.
  static void Load(engine::Ref<PromotBanner>& banner, PromotBannerType type, PromotBannerPosition position);
  void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
  void FreshLayout();

 private:
  bool IsPromotInfoReady() override { return Games().IsPromotBannerReady(); }
  GamePtr GetPromotInfo(const GamePtr& cullItem) override { return Games().GetPromotBannerInfo(cullItem); }
  const Presets& bannerSizePreset() const;
};

}  // namespace PromotSystem
