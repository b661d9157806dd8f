#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/box.h"
#include "engine/ui/placing.h"

namespace engine {

/// A rectangle held by anchors in its parent's; y is up. The object's `at` is the anchored position: from
/// the anchors to the pivot. Code changes the three fields through their setters, which move the children.
class Rect : public Component, private Anchoring {
 public:
  Anchors anchor;
  Vec2 size{0};               ///< the size delta: what is added to the distance between the anchors
  std::optional<Vec2> pivot;  ///< by default where the anchors are, so that `at` reads as a margin

  Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
  Vec2 AnchoredPosition() const { return Vec2(object->Offset()); }
  /// The real size, right as soon as it is read.
  Vec2 Size() const;
  /// In the object's own space, whose origin is the pivot.
  Box2 Bounds() const;

  // Each of these four keeps the other three.
  void SetAnchors(Anchors anchors);
  void SetPivot(Vec2 share);
  void SetSizeDelta(Vec2 delta);
  void SetAnchoredPosition(Vec2 position);

  /// Sets the real size, under the present anchors.
  void SetSize(Vec2 realSize);
  void SetSize(UiAxis axis, float length);
  /// Covers the parent exactly.
  void FillParent();

 private:
  void OnAttached() override { object->SetAnchoring(this); }
  void OnLoaded() override { object->MarkMoved(); }
  void OnDetached() override { object->SetAnchoring(nullptr); }
  Vec3 Origin() const override;
  Box2 ParentBounds() const;
  Vec2 AnchorSpan() const;
};

/// The object's rectangle in its own space. An object without a Rect has its parent's.
Box2 BoundsOf(const Object& object);

}  // namespace engine
