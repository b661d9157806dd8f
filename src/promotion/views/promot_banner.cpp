/*
 * Sizes a one-game strip and pins it to the top or bottom edge. Load hands the view to Display, so
 * the check for a game runs before the new type and position are stored. FreshLayout then picks
 * the presets for the current screen direction, finds the entry for nowType and applies it to
 * detailItem's rectangle.
 */
#include "promotion/views/promot_banner.h"

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "promotion/net/promot_debug.h"
#include "promotion/platform/promot_orientation_manager.h"

namespace PromotSystem {

RECORD(PromotBanner::PromotBannerSizePreset, FIELDS(type, lengthRation, heightPreset));
COMPONENT(PromotBanner, PromotItem,
          FIELDS(nowType, nowPosition, bannerSizeLandscapePreset, bannerSizePortraitPreset),
          METHODS(FreshLayout));

void PromotBanner::Load(engine::Ref<PromotBanner>& banner, PromotBannerType type,
                        PromotBannerPosition position) {
  if (Display(banner)) banner->SetToTargetLayout(type, position);
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
  nowType = type;
  nowPosition = position;
  FreshLayout();
}

const PromotBanner::Presets& PromotBanner::bannerSizePreset() const {
  const bool upright = PromotOrientationManager::screenDirection() == ScreenOrientation::Portrait;
  return upright ? bannerSizePortraitPreset : bannerSizeLandscapePreset;
}

void PromotBanner::FreshLayout() {
  const Presets& presets = bannerSizePreset();
  const auto preset = std::ranges::find(presets, nowType, &PromotBannerSizePreset::type);
  PromotDebug::Log(
      fmt::format("Type {0}, Position {1}", engine::EnumName(nowType), engine::EnumName(nowPosition)));
  // A type without a preset leaves the card's rectangle as it was.
  if (preset == presets.end())
    return PromotDebug::Log(fmt::format("Not Such Type Banner:{}", engine::EnumName(nowType)));

  const auto canvasScaler = object->GetInParents<engine::CanvasScaler>();
  // Only the width follows the canvas: a lengthRation of 0.6 on a reference width of 1080 gives
  // 648.
  const engine::Vec2 size = preset->GetBannerSize(canvasScaler->referenceResolution.x);
  PromotDebug::Log(fmt::format("{} -> banner size :({}, {})", object->name, size.x, size.y));
  const bool atTop = nowPosition == PromotBannerPosition::Top;
  engine::Rect& card = *detailItem->rectTransform();
  card.SetPivot(engine::Vec2(0.5f));
  card.SetAnchors(engine::Anchors::At(atTop ? engine::Align::Top : engine::Align::Bottom));
  card.SetSize(size);
  // The pivot is the card's centre, so half the height sets its edge flush with the anchor: a
  // height of 100 gives -50 at the top and 50 at the bottom.
  card.SetAnchoredPosition({0, (atTop ? -size.y : size.y) / 2});
}

}  // namespace PromotSystem
