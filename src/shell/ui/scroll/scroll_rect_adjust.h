#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace shell {

/// Asks for more when a scroll view is held beyond its end, and fades its bar out. Also the sums of list
/// layout.
class ScrollRectAdjust : public engine::Component {
 public:
  using Axis = engine::UiAxis;

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Rect> scrollRectRectTransform, contentRectTransform;
  bool hasSendEvent = false;  ///< for the present pull
  engine::Event<> requestMoreContensEvent;
  bool inOutRangeState = false;
  float minOutRangeDuration = 0.5f;
  float currentOutRangeRangeTime = 0;
  float minOutRangeOffset = 10;
  float autoHideFadeTime = 1;
  float autoHideScrollInterval = 5;  ///< how long the bar stays after a reset
  float autoHideScrollIntervalTimeLeft = 0;
  engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

  void InvokeRequestMoreContensEvent();
  void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
  void GetItems();

  /// The least and the greatest anchored position at which a content covers its view.
  static engine::Vec2 GetPositionRange(float viewSize, float contentSize, float anchorMin, float anchorMax,
                                       float pivot);
  static engine::Vec2 GetPositionRange(const engine::Rect& view, const engine::Rect& content, Axis axis);
  /// Whether the content is more than `offset` beyond that side of its range.
  static bool CheckAnchorPositionRange(const engine::Rect& view, const engine::Rect& content, Axis axis,
                                       bool checkMin, float offset);
  static Axis GetScrollRectDirectionAxis(const engine::ScrollView& view);
  static float GetVectorAxisValue(engine::Vec2 vector, Axis axis) { return vector[IndexOf(axis)]; }
  static float GetElementSizeValue(const engine::Ref<engine::LayoutElement>& element, Axis axis);
  static float GetPaddingValue(const engine::LayoutGroup& group, Axis axis) {
    return group.padding.Total()[IndexOf(axis)];
  }
  static float GetMinLayoutSize(int count, float elementSize, float spacing, float padding);
  /// Also gives the grid that cell size.
  static float GetMinLayoutSize(int count, engine::Vec2 cellSize, engine::GridLayout& grid, Axis axis,
                                float extraSize);
  static int GetMaxElementCount(float layoutSize, float elementSize, float spacing, float padding);
  /// The length that `count` elements need, at least the limit's. The content is given that length.
  static float CaculateLayoutSize(int count, const engine::Ref<engine::LayoutGroup>& group,
                                  const engine::Ref<engine::LayoutElement>& preset, Axis axis,
                                  const engine::Ref<engine::Rect>& content, float extraSize,
                                  const engine::Ref<engine::Rect>& limit);
  static float CaculateLayoutSize(int count, const engine::Ref<engine::LayoutGroup>& group,
                                  const engine::Ref<engine::LayoutElement>& preset,
                                  const engine::ScrollView& view, float extraSize = 0);
  static float CacualteNormalizedPosition(int index, int total, int perLine);

 private:
  void OnReset() override { GetItems(); }
  void OnFrame() override;
  void FadeBar();
  bool IsBeyondEnd(Axis axis) const;
};

}  // namespace shell
