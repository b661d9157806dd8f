/*
 * Keeps a measured path in step with the object's children, and edits those children. Refresh
 * copies their positions and up directions into a new path_, and lengths and places are answered
 * from that copy, so a moved child counts only after the next Refresh. New points all go through
 * Insert, which ends by refreshing.
 */
#include "engine/spline/spline.h"

#include "engine/core/core.h"

namespace engine {

ENUM(Interpolation, Linear, Smooth);
ENUM(PathEnds, Clamp, Loop, PingPong);
COMPONENT(Spline, Component, FIELDS(interpolation, closed), METHODS(Refresh));

void Spline::Refresh() {
  std::vector<PathPoint> controls;
  for (const Object* point : object->ChildList()) {
    controls.push_back({.position = point->LocalPosition(), .up = point->LocalRotation() * kUp});
  }
  path_ = SplinePath(controls, closed, interpolation);
  ready_ = true;
}

void Spline::Move(float& fraction, int& direction, float distance, PathEnds ends) const {
  if (Length() == 0) return;
  const float moved = fraction + static_cast<float>(direction) * distance / Length();
  switch (ends) {
    case PathEnds::Clamp: fraction = Clamp01(moved); break;
    case PathEnds::Loop: fraction = Wrap(moved, 1); break;
    // A round trip is 2 long and its second half runs back: 0.9 moved on by 0.3 gives 1.2, so the
    // fraction becomes 0.8 and the direction flips.
    case PathEnds::PingPong: {
      const float roundTrip = Wrap(moved, 2);
      fraction = 1 - std::abs(roundTrip - 1);
      if (roundTrip > 1) direction = -direction;
    }
  }
}

void Spline::Append(std::span<const Vec3> worldPositions) {
  for (const Vec3& position : worldPositions) Insert(PointCount(), object->ToLocal(position));
}

Ref<Object> Spline::InsertAfter(int index) {
  // The children may have moved since the last measurement, and MiddleOfSegment reads path_.
  Refresh();
  // No segment follows the last point of an open path, so there is no middle to take.
  const bool atOpenEnd = !closed && index == PointCount() - 1;
  return Insert(index + 1, atOpenEnd ? Point(index)->LocalPosition() : path_.MiddleOfSegment(index));
}

Ref<Object> Spline::InsertFirst(Vec3 worldPosition) { return Insert(0, object->ToLocal(worldPosition)); }

void Spline::RemovePoint(int index) {
  Point(index)->DestroyNow();
  Refresh();
}

Ref<Object> Spline::Insert(int index, Vec3 localPosition) {
  const Ref<Object> point = NewObject("Point", object);
  point->SetLocalPosition(localPosition);
  point->SetSiblingIndex(index);
  Refresh();
  return point;
}

}  // namespace engine
