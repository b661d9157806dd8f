/*
 * Watches a scroll view each frame, raising one request per pull when the content is held past its
 * end for long enough, and fades a scroll bar as a countdown runs out. GetItems has to find the
 * view's rect and content first, since the range test uses both. The static functions use none of
 * this state: they work out how far a content may travel and how long it must be for a number of
 * elements.
 */
#include "shell/ui/scroll/scroll_rect_adjust.h"

#include "engine/core/core.h"

namespace shell {

using engine::Rect;
using engine::Ref;
using engine::Time;
using engine::Vec2;

COMPONENT(ScrollRectAdjust, engine::Component,
          FIELDS(scrollRect, scrollRectRectTransform, contentRectTransform, hasSendEvent,
                 requestMoreContensEvent, inOutRangeState, minOutRangeDuration, currentOutRangeRangeTime,
                 minOutRangeOffset, autoHideFadeTime, autoHideScrollInterval, autoHideScrollIntervalTimeLeft,
                 autoHideScrollbarCanvasGroup),
          METHODS(InvokeRequestMoreContensEvent, ResetAutoHideTimeLeft, GetItems));

namespace {

// Rounds up, and takes a perLine below 1 as 1, so there is no division by zero: 7 items at 3 per
// line give (7 + 2) / 3 = 3 lines.
int LinesFor(int count, int perLine) { return (count + std::max(perLine, 1) - 1) / std::max(perLine, 1); }

}  // namespace

void ScrollRectAdjust::GetItems() {
  if (!scrollRect) scrollRect = Get<engine::ScrollView>();
  // Two references that are already set are kept; if either is missing, both are taken from the
  // view.
  if (!scrollRect || (scrollRectRectTransform && contentRectTransform)) return;
  scrollRectRectTransform = scrollRect->Get<Rect>();
  contentRectTransform = scrollRect->content;
}

void ScrollRectAdjust::OnFrame() {
  FadeBar();
  if (!scrollRect) return;
  inOutRangeState = (scrollRect->horizontal && IsBeyondEnd(Axis::Horizontal)) ||
                    (scrollRect->vertical && IsBeyondEnd(Axis::Vertical));
  if (inOutRangeState) {
    currentOutRangeRangeTime += Time().unscaledStep;
    // After a request, hasSendEvent holds back the next until the content has returned within
    // range, which also restarts the clock.
    if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
  } else {
    currentOutRangeRangeTime = 0;
    hasSendEvent = false;
  }
}

void ScrollRectAdjust::FadeBar() {
  if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0) return;
  const float left = autoHideScrollIntervalTimeLeft -= Time().unscaledStep;
  // With 5 seconds on the clock and a fade time of 1, alpha stays at 1 for 4 seconds, then follows
  // the time left: 0.25 seconds gives 0.25.
  autoHideScrollbarCanvasGroup->alpha =
      left > autoHideFadeTime ? 1 : engine::InverseLerp(0, autoHideFadeTime, left);
}

bool ScrollRectAdjust::IsBeyondEnd(Axis axis) const {
  // The end lies at the low side of the range for a horizontal view and at the high side for a
  // vertical one.
  return CheckAnchorPositionRange(*scrollRectRectTransform, *contentRectTransform, axis,
                                  axis == Axis::Horizontal, minOutRangeOffset);
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
  hasSendEvent = true;
  requestMoreContensEvent.Raise();
}

// With a view of 100, a content of 300, and anchors and pivot at 1, the travel is 200 and the
// offsets are -50 and 150, so the range is 0 to 200. A content shorter than its view has no
// travel, and both ends coincide.
Vec2 ScrollRectAdjust::GetPositionRange(float viewSize, float contentSize, float anchorMin, float anchorMax,
                                        float pivot) {
  const float freeTravel = std::max(contentSize - viewSize, 0.f);
  const float anchorPositionOffset = viewSize * (0.5f - std::lerp(anchorMin, anchorMax, pivot));
  const float pivotPositionOffset = contentSize * (pivot - 0.5f);
  return Vec2(-freeTravel, freeTravel) / 2.f + anchorPositionOffset + pivotPositionOffset;
}

Vec2 ScrollRectAdjust::GetPositionRange(const Rect& view, const Rect& content, Axis axis) {
  const int i = IndexOf(axis);
  return GetPositionRange(view.Size()[i], content.Size()[i], content.anchor.min[i], content.anchor.max[i],
                          content.Pivot()[i]);
}

bool ScrollRectAdjust::CheckAnchorPositionRange(const Rect& view, const Rect& content, Axis axis,
                                                bool checkMin, float offset) {
  const Vec2 range = GetPositionRange(view, content, axis);
  const float position = GetVectorAxisValue(content.AnchoredPosition(), axis);
  return (checkMin ? range.x - position : position - range.y) > offset;
}

ScrollRectAdjust::Axis ScrollRectAdjust::GetScrollRectDirectionAxis(const engine::ScrollView& view) {
  // A view that scrolls both ways or neither is logged but still gets an axis: horizontal for
  // both, vertical for neither.
  if (view.horizontal == view.vertical)
    engine::LogError("{}-> Unknow scroll Direction {}", view.object->name, Time().game);
  return view.horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::GetElementSizeValue(const Ref<engine::LayoutElement>& element, Axis axis) {
  return element ? GetVectorAxisValue({element->minWidth, element->minHeight}, axis) : 0;
}

float ScrollRectAdjust::GetMinLayoutSize(int count, float elementSize, float spacing, float padding) {
  return static_cast<float>(count) * (elementSize + spacing) - spacing + padding;
}

// Solves GetMinLayoutSize for the count: a length of 190 with elements of 50, spacing 10 and
// padding 20 gives (190 - 20 + 10) / 60 = 3. Spacing is added back because none follows the last
// element.
int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float spacing, float padding) {
  return static_cast<int>(
      std::floor((layoutSize - padding + spacing) / std::max(elementSize + spacing, 1.f)));
}

float ScrollRectAdjust::GetMinLayoutSize(int count, Vec2 cellSize, engine::GridLayout& grid, Axis axis,
                                         float extraSize) {
  const int along = IndexOf(axis), across = 1 - along;
  const Vec2 padding = grid.padding.Total();
  grid.cellSize = cellSize;
  const int perLine = GetMaxElementCount(grid.Get<Rect>()->Size()[across], cellSize[across],
                                         grid.spacing[across], padding[across]);
  return GetMinLayoutSize(LinesFor(count, perLine), cellSize[along], grid.spacing[along],
                          padding[along] + extraSize);
}

float ScrollRectAdjust::CaculateLayoutSize(int count, const Ref<engine::LayoutGroup>& group,
                                           const Ref<engine::LayoutElement>& preset, Axis axis,
                                           const Ref<Rect>& content, float extraSize,
                                           const Ref<Rect>& limit) {
  const auto grid = group.As<engine::GridLayout>();
  // A grid can fall back on its own cell size, but a line layout has no element size without the
  // preset.
  if (!group || (!grid && !preset)) {
    engine::LogError("{}{}",
                     group ? "target layoutElementPreset is null.  " : "target layoutGroup is null.  ",
                     Time().game);
    return 0;
  }
  float size =
      grid ? GetMinLayoutSize(count, preset ? Vec2(preset->minWidth, preset->minHeight) : grid->cellSize,
                              *grid, axis, extraSize)
           : GetMinLayoutSize(count, GetElementSizeValue(preset, axis),
                              group.As<engine::LineLayout>()->spacing,
                              GetPaddingValue(*group, axis) + extraSize);
  // The limit is applied before the content is resized, so a short list still fills the view.
  if (limit) size = std::max(size, GetVectorAxisValue(limit->Size(), axis));
  if (content) content->SetSize(axis, size);
  return size;
}

float ScrollRectAdjust::CaculateLayoutSize(int count, const Ref<engine::LayoutGroup>& group,
                                           const Ref<engine::LayoutElement>& preset,
                                           const engine::ScrollView& view, float extraSize) {
  const Axis axis = GetScrollRectDirectionAxis(view);
  if (view.horizontal == view.vertical) return 0;
  return CaculateLayoutSize(count, group, preset, axis, view.content, extraSize, view.Get<Rect>());
}

float ScrollRectAdjust::CacualteNormalizedPosition(int index, int total, int perLine) {
  const int lines = LinesFor(total, perLine);
  const int line = LinesFor(index + 1, perLine);
  return engine::InverseLerp(0, static_cast<float>(lines),
                             static_cast<float>(line < lines / 2 ? line - 1 : line));
}

}  // namespace shell
