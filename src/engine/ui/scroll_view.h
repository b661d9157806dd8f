#pragma once

#include "engine/ui/slider.h"

namespace engine {

/// What happens at the ends of the content.
enum class ScrollEnds { Elastic, Clamped, Free };

/// Lets the player drag `content` about inside the content's parent. Add a Mask to hide the rest.
class ScrollView : public UiElement, public PressListener, public DragListener, public WheelListener {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool inertia = true;
  float deceleration = 0.135f;  ///< the share of the speed that is left after a second
  float wheelStep = 80;         ///< units for each notch
  Ref<Scrollbar> horizontalBar;
  Ref<Scrollbar> verticalBar;
  Event<Vec2> onScrolled;  ///< with the normalised position, in each frame in which the content has moved
  Vec2 velocity{0};        ///< of the content, in units an unscaled second

  /// (0, 0) shows the lower left of the content, (1, 1) its upper right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(UiAxis axis, float share);
  bool IsDragging() const { return finger_.has_value(); }

  bool TakesHits() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { velocity = Vec2(0); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  void OnBeforeDraw() override { ShowOnBars(); }
  void OnDisabled() override;

  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Box2 ViewBounds() const { return BoundsOf(*content->object->Parent()); }
  /// The anchored positions at which the content covers the view.
  Box2 Range() const;
  /// How far a position lies outside the range.
  Vec2 Overshoot(Vec2 position) const;
  void MoveContent(Vec2 position);
  void Coast(float seconds);
  void ShowOnBars() const;

  std::optional<int> finger_;
  Vec2 dragged_{0};  // in this frame
  std::optional<Vec2> reportedPosition_;
};

}  // namespace engine
