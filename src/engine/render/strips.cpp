/*
 * Builds flat bands from points, either from a list in object space or from a queue that grows in
 * world space. Strips in the queue may be interleaved, since each point names the one before it by
 * number and not by its place. Numbers stay valid when old points are dropped, because `first_`
 * moves along.
 */
#include "engine/render/strips.h"

#include "engine/core/reflect.h"
#include "engine/render/view_planner.h"

namespace engine {

COMPONENT(LineRenderer, Renderer, FIELDS(points, width, color));
COMPONENT(GroundStrip, Renderer, FIELDS(width, color, texture, capacity, lift));

Extent LineRenderer::WorldExtent() const {
  Extent extent{object->ToWorld(points.empty() ? Vec3(0) : points.front())};
  for (const Vec3& point : points) extent = extent.Joined({object->ToWorld(point), Vec3(width / 2)});
  return extent;
}

void LineRenderer::AddTo(ViewPlanner& planner) const {
  const Extent extent = WorldExtent();
  if (points.size() < 2 || !planner.Sees(extent, object->Layer())) return;
  // The direction at a point runs between its neighbours, with the point itself standing in at an
  // end. Quads that meet therefore share the same two corners.
  const auto edges = [&](size_t i) {
    const Vec3 here = object->ToWorld(points[i]);
    const Vec3 along =
        object->ToWorld(points[std::min(i + 1, points.size() - 1)]) - object->ToWorld(points[i ? i - 1 : 0]);
    const Vec3 toEdge = Normalized(Cross(along, planner.CurrentView().eye - here)) * (width / 2);
    return std::pair(here - toEdge, here + toEdge);
  };
  DrawList& list = planner.StartPainting(extent.middle);
  for (size_t i = 1; i < points.size(); ++i) {
    const auto [from, to] = std::pair(edges(i - 1), edges(i));
    list.AddQuad({}, {from.first, to.first, to.second, from.second}, color);
  }
}

int GroundStrip::Add(Vec3 point, Vec3 normal, float intensity, int previous) {
  Point added{point + normal * lift, Vec3(0), Clamp01(intensity)};
  // `kNewStrip` and the number of a dropped point both fail here, and the new point then begins a
  // strip.
  if (Holds(previous)) {
    Point& before = points_[previous - first_];
    added.previous = previous;
    added.toEdge = Normalized(Cross(normal, added.middle - before.middle)) * (width / 2);
    // Standing still has no direction, and reversing must not twist the strip.
    if (added.toEdge == Vec3(0)) added.toEdge = before.toEdge;
    if (Dot(added.toEdge, before.toEdge) < 0) added.toEdge = -added.toEdge;
    // The first point of a strip gets its edge only now, as one point alone has no direction.
    if (before.toEdge == Vec3(0)) before.toEdge = added.toEdge;
    added.travelled = before.travelled + Distance(added.middle, before.middle);
  }
  const Extent covered{added.middle, Vec3(width)};
  // Dropped points are not taken out of the extent, so it can cover more than is left.
  extent_ = points_.empty() ? covered : extent_.Joined(covered);
  points_.push_back(added);
  // At least two points stay, so a strip can still show a piece even at a capacity of 0.
  for (; std::ssize(points_) > std::max(capacity, 2); ++first_) points_.pop_front();
  return first_ + static_cast<int>(points_.size()) - 1;
}

void GroundStrip::AddTo(ViewPlanner& planner) const {
  // A width of zero would be a division by zero in the v of `corner`.
  if (points_.empty() || width <= 0 || !planner.Sees(extent_, object->Layer())) return;
  const auto corner = [&](int number, float side) {
    const Point& point = points_[number - first_];
    // The oldest point of a full queue has age 1 and is clear before it is dropped. With 1024
    // points the fade begins about 870 back from the newest.
    const float age =
        static_cast<float>(first_ + std::ssize(points_) - number) / static_cast<float>(capacity);
    return DrawVertex{point.middle + point.toEdge * side,
                      {0.5f + side / 2, point.travelled / width},
                      color.WithAlpha(color.a * point.intensity * InverseLerp(1, 0.85f, age))};
  };
  const DrawList::Style style{.texture = texture, .tiled = true};
  DrawList& list = planner.StartPainting(extent_.middle, -1);
  for (int number = first_; Holds(number); ++number) {
    const int previous = points_[number - first_].previous;
    if (!Holds(previous)) continue;
    const DrawVertex outline[] = {corner(previous, -1), corner(number, -1), corner(number, 1),
                                  corner(previous, 1)};
    list.AddFan(style, outline);
  }
}

}  // namespace engine
