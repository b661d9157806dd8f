/*
 * Hides a scroll bar's own handle and puts a centred clone in its place, with a transparent, wider
 * area to touch. While drag is set, pointer events place the clone and each frame derives the
 * bar's value from it; otherwise the value places the clone. Both directions measure offsets from
 * the middle of the track along Way.
 */
#include "shell/ui/scroll/scrollbar_adjust.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace shell {

using engine::Image;
using engine::Rect;
using engine::Ref;
using engine::Vec2;

COMPONENT(ScrollbarAdjust, engine::Component,
          FIELDS(scrollbar, scrollBarRect, handle, targetCloneHandle, expandArea, expandScrollBarAreaValue,
                 drag));

void ScrollbarAdjust::OnReset() {
  scrollbar = Get<engine::Scrollbar>();
  scrollBarRect = Get<Rect>();
  if (scrollbar) handle = scrollbar->handle;
}

void ScrollbarAdjust::CloneHandle() {
  if (!handle) return;
  handle->Get<Image>()->SetEnabled(false);
  SetExpandArea();
  SetAnchor();
}

Ref<Rect> ScrollbarAdjust::CentredClone() const {
  const Ref<Rect> clone = engine::Instantiate(handle, {handle->object->Parent()});
  // CloneHandle has already disabled the image on the original, and the copy is made from that.
  clone->Get<Image>()->SetEnabled(true);
  clone->SetAnchors({});
  clone->SetPivot(Vec2(0.5f));
  clone->SetAnchoredPosition(Vec2(0));
  clone->object->SetLocalRotation(engine::kNoRotation);
  clone->object->SetLocalScale(engine::Vec3(1));
  return clone;
}

void ScrollbarAdjust::SetExpandArea() {
  if (!expandArea) {
    expandArea = CentredClone();
    expandArea->object->name = "ExpandScrollArea";
    expandArea->Get<Image>()->color = engine::kWhite.WithAlpha(0);
  }
  // The mix leaves the length alone and scales only the thickness: a vertical bar of 20 by 200
  // with a value of 3 gets an area of 60 by 200.
  expandArea->SetSize(scrollBarRect->Size() *
                      glm::mix(Vec2(expandScrollBarAreaValue), Vec2(1), glm::abs(Way())));
}

void ScrollbarAdjust::SetAnchor() {
  if (!targetCloneHandle) {
    targetCloneHandle = CentredClone();
    scrollbar->targetGraphic = targetCloneHandle->Get<Image>();
  }
  targetCloneHandle->SetSize(scrollBarRect->Size() *
                             glm::mix(Vec2(1), Vec2(scrollbar->size), glm::abs(Way())));
}

void ScrollbarAdjust::OnFrame() {
  // Without a handle CloneHandle makes no clone, and the component then switches itself off here.
  if (!targetCloneHandle || !scrollbar || !scrollBarRect) return SetEnabled(false);
  SetAnchor();
  drag ? AdjustScrollValue() : AdjustRect();
}

void ScrollbarAdjust::AdjustRect() {
  targetCloneHandle->SetAnchoredPosition(Way() * OffsetPercent() * Length());
}

void ScrollbarAdjust::AdjustScrollValue() {
  scrollbar->SetValue(OffsetValue(glm::dot(targetCloneHandle->AnchoredPosition(), Way()), Length()));
}

// Inverts OffsetPercent: at size 0.2 and length 200 the travel is 160, so an offset of 40 gives
// 0.75. A handle that fills the bar has no travel to divide by.
float ScrollbarAdjust::OffsetValue(float offset, float length) const {
  const float travel = length * (1 - scrollbar->size);
  return travel > 0 ? offset / travel + 0.5f : scrollbar->value;
}

void ScrollbarAdjust::OnPointerDown(const engine::PointerEvent& event) {
  drag = true;
  ClampHandle(event);
}

void ScrollbarAdjust::OnPointerUp(const engine::PointerEvent& event) {
  ClampHandle(event);
  drag = false;
}

void ScrollbarAdjust::ClampHandle(const engine::PointerEvent& event) {
  const engine::Object& track = *targetCloneHandle->object->Parent();
  const float offset = glm::dot(event.PositionIn(track) - engine::BoundsOf(track).Center(), Way());
  // Half the free travel either way, 80 for size 0.2 and length 200, which keeps the value between
  // 0 and 1.
  const float limit = MaxOffsetValue() * Length();
  targetCloneHandle->SetAnchoredPosition(Way() * engine::Clamp(offset, -limit, limit));
}

Vec2 ScrollbarAdjust::Way() const {
  // Indexed by the bar's direction, so the rows must keep the order of that enum.
  constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return kWays[static_cast<int>(scrollbar->direction)];
}

}  // namespace shell
