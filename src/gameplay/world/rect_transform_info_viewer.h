#pragma once

#include "engine/core/component.h"
#include "engine/core/edit_step.h"
#include "engine/ui/rect.h"

namespace gameplay {

/// Reads a UI rectangle out in every frame, and can move its anchors to where it stands.
class RectTransformInfoViewer : public engine::Component, public engine::EditStepListener {
 public:
  struct RectValueInfo {
    engine::Vec2 anchoredPosition;
    engine::Vec3 anchoredPosition3D;
    engine::Vec2 anchorMax, anchorMin;
    engine::Vec2 offsetMax, offsetMin;  ///< of the corners from their anchors
    engine::Vec2 pivot;
    engine::Vec4 rect;  ///< x, y, width and height in its own space
    engine::Vec2 rectSize;
    engine::Vec2 sizeDelta;
    engine::Vec2 inParentAnchor;

    void GetValueInfo(const engine::Ref<engine::Rect>& source);
  };

  engine::Ref<engine::Rect> targetRect;
  RectValueInfo valueInfo;

  void SetHorizontalToParentAnchor();
  void SetVerticalToParentAnchor();
  void SetAllAnchorToParentAnchor() { SetToParentAnchorBothAxis(targetRect, valueInfo.inParentAnchor); }

  /// Collapses the anchors of one axis (0 or 1) to the point and puts the pivot on it, keeping the size.
  static void SetToParentAnchorByAxis(const engine::Ref<engine::Rect>& rect, engine::Vec2 anchor, int axis);
  static void SetToParentAnchorBothAxis(const engine::Ref<engine::Rect>& rect, engine::Vec2 anchor);
  /// Where the rectangle's pivot lies in its parent, as shares of the parent's size.
  static engine::Vec2 CaculateInParentAnchor(const engine::Rect& rect);
  static float CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin,
                                      float contentAnchorMax, float contentPivot);

 private:
  void OnReset() override { targetRect = Get<engine::Rect>(); }
  void OnFrame() override { valueInfo.GetValueInfo(targetRect); }
  void OnEditStep() override { OnFrame(); }
};

}  // namespace gameplay
