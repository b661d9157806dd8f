/*
 * Copies a rectangle's layout values into `valueInfo` each frame and at edit steps, and works out
 * where its pivot lies within its parent. The Set methods without arguments use that last read-out
 * as the new anchor, so it must have been taken before they are called. The static methods take
 * the rectangle and the anchor directly and do not touch the read-out.
 */
#include "gameplay/world/rect_transform_info_viewer.h"

#include "engine/core/core.h"

namespace gameplay {

using engine::Rect;
using engine::Ref;
using engine::Vec2;

RECORD(RectTransformInfoViewer::RectValueInfo,
       FIELDS(anchoredPosition, anchoredPosition3D, anchorMax, anchorMin, offsetMax, offsetMin, pivot, rect,
              rectSize, sizeDelta, inParentAnchor));
COMPONENT(RectTransformInfoViewer, engine::Component, FIELDS(targetRect, valueInfo),
          METHODS(SetHorizontalToParentAnchor, SetVerticalToParentAnchor, SetAllAnchorToParentAnchor));

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const Ref<Rect>& source) {
  // Without a source the earlier values stay as they were.
  if (!source) return;
  anchoredPosition = source->AnchoredPosition();
  anchoredPosition3D = source->object->Offset();
  anchorMin = source->anchor.min;
  anchorMax = source->anchor.max;
  pivot = source->Pivot();
  sizeDelta = source->size;
  // The pivot's share of the size lies before the position, the rest after it. At position 10,
  // size 100 and pivot 0.5, the offsets are -40 and 60.
  offsetMin = anchoredPosition - sizeDelta * pivot;
  offsetMax = offsetMin + sizeDelta;
  rectSize = source->Size();
  rect = {source->Bounds().min, rectSize};
  inParentAnchor = CaculateInParentAnchor(*source);
}

void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
  SetToParentAnchorByAxis(targetRect, valueInfo.inParentAnchor, 0);
}
void RectTransformInfoViewer::SetVerticalToParentAnchor() {
  SetToParentAnchorByAxis(targetRect, valueInfo.inParentAnchor, 1);
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(const Ref<Rect>& rect, Vec2 anchor, int axis) {
  if (!rect) return engine::LogError("SetToParentAnchorByAxis Null targetRect value");
  // The size is read before the anchors change and set again last, since a rectangle with
  // stretched anchors takes part of its size from the distance between them.
  const Vec2 size = rect->Size();
  engine::Anchors anchors = rect->anchor;
  Vec2 position = rect->AnchoredPosition();
  anchors.min[axis] = anchors.max[axis] = anchor[axis];
  // The position counts from the anchor, so 0 puts the pivot exactly on it. The other axis keeps
  // its anchors and position.
  position[axis] = 0;
  rect->SetAnchors(anchors);
  rect->SetAnchoredPosition(position);
  rect->SetSize(size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(const Ref<Rect>& rect, Vec2 anchor) {
  SetToParentAnchorByAxis(rect, anchor, 0);
  // The first call has already logged a null rectangle; the check avoids logging it twice.
  if (rect) SetToParentAnchorByAxis(rect, anchor, 1);
}

Vec2 RectTransformInfoViewer::CaculateInParentAnchor(const Rect& rect) {
  const Ref<engine::Object> above = rect.object->Parent();
  const Ref<Rect> parent = above ? above->Get<Rect>() : nullptr;
  // Without a parent rectangle the loop does not run and the middle, 0.5 on both axes, is the
  // answer.
  Vec2 anchor(0.5f);
  for (int axis = 0; parent && axis < 2; ++axis) {
    anchor[axis] = CaculateAnchorPosition(rect.AnchoredPosition()[axis], parent->Size()[axis],
                                          rect.anchor.min[axis], rect.anchor.max[axis], rect.Pivot()[axis]);
  }
  return anchor;
}

float RectTransformInfoViewer::CaculateAnchorPosition(float currentPosition, float parentSizeValue,
                                                      float contentAnchorMin, float contentAnchorMax,
                                                      float contentPivot) {
  // A parent without extent has no shares to speak of, and dividing by it must be avoided.
  if (parentSizeValue == 0) return 0.5f;
  // The pivot's reference point between the anchors, plus the position as a share of the parent.
  // Anchors 0 and 1, pivot 0.5, position 50 and parent size 200 give 0.5 + 0.25 = 0.75.
  return std::lerp(contentAnchorMin, contentAnchorMax, contentPivot) + currentPosition / parentSizeValue;
}

}  // namespace gameplay
