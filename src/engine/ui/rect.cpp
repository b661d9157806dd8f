/*
 * Real size, bounds and origin are worked out from the anchors, size delta and pivot whenever they
 * are asked for, climbing to the parent where needed, so no stored result can go stale. The field
 * setters mark the object as moved, and only if the value differs.
 */
#include "engine/ui/rect.h"

#include "engine/core/core.h"

namespace engine {

COMPONENT(Rect, Component, FIELDS(anchor, size, pivot));

Box2 BoundsOf(const Object& object) {
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    if (const Rect* rect = holder->Find<Rect>()) return rect->Bounds();
  }
  return {};
}

Vec2 Rect::Size() const { return AnchorSpan() + size; }

Box2 Rect::Bounds() const {
  // A width of 200 with a pivot share of 0.25 runs from -50 to 150.
  const Vec2 realSize = Size();
  return {-realSize * Pivot(), realSize * (1.0f - Pivot())};
}

void Rect::SetAnchors(Anchors anchors) {
  if (anchor == anchors) return;
  // An unset pivot follows the anchors, so it is fixed at its present value before they change.
  pivot = Pivot();
  anchor = anchors;
  object->MarkMoved();
}

void Rect::SetPivot(Vec2 share) {
  if (pivot == share) return;
  pivot = share;
  object->MarkMoved();
}

void Rect::SetSizeDelta(Vec2 delta) {
  if (size == delta) return;
  size = delta;
  object->MarkMoved();
}

void Rect::SetAnchoredPosition(Vec2 position) {
  if (position != AnchoredPosition()) object->SetOffset({position, object->Offset().z});
}

// Under anchors that span a parent 400 wide, a real width of 300 is stored as -100.
void Rect::SetSize(Vec2 realSize) { SetSizeDelta(realSize - AnchorSpan()); }

void Rect::SetSize(UiAxis axis, float length) {
  Vec2 delta = size;
  delta[IndexOf(axis)] = length - AnchorSpan()[IndexOf(axis)];
  SetSizeDelta(delta);
}

void Rect::FillParent() {
  SetAnchors(Anchors::Fill());
  SetPivot(Vec2(0.5f));
  SetSizeDelta(Vec2(0));
  SetAnchoredPosition(Vec2(0));
}

Vec3 Rect::Origin() const { return {ParentBounds().At(glm::mix(anchor.min, anchor.max, Pivot())), 0}; }

Box2 Rect::ParentBounds() const {
  return object->ParentPointer() ? BoundsOf(*object->ParentPointer()) : Box2{};
}

Vec2 Rect::AnchorSpan() const {
  return anchor.min == anchor.max ? Vec2(0) : ParentBounds().Size() * (anchor.max - anchor.min);
}

}  // namespace engine
