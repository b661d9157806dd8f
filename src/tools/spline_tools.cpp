/*
 * Edits splines in place for scene tools: joining those whose ends meet, thinning or filling their
 * control points, and picking out a nearest point or a set of splines. Joining searches the source
 * list for a partner, moves its points into the spline that is kept and destroys the partner,
 * until no ends meet. Thinning and filling take the listed splines one at a time and skip null
 * entries. The results of the two searches stay in the component's fields, to be read after the
 * call.
 */
#include "tools/spline_tools.h"

#include <limits>

#include "engine/core/core.h"
#include "shell/util/extensity_method.h"

namespace tools {

using engine::Ref;
using engine::Spline;
using engine::Vec3;
using ExtensityMethodLibrary::ExtensityMethod;
using enum SplineConnectorType;

ENUM(SplineConnectorType, LastConnectFirst, FirstConnectFirst, LastConnectLast);
COMPONENT(SplineConnector, engine::Component,
          FIELDS(connectMaxOffset, ignoreHeighOffset, combineTheTwoConnectPointToOnePoint, targetConnectType,
                 sourceSplineList, resultSplineList),
          METHODS(ConnectSplines));
COMPONENT(SplineSegmentManager, engine::Component, FIELDS(maxAngleOffset, minDistance, maxDistance, results),
          METHODS(DecreaseSegmentCount, IncreaseSegmentCount, CullSegment, AddSegment));
COMPONENT(SplineCustom, engine::Component,
          FIELDS(paintedPosition, targetSpline, nearstPoint, minDistance, distanceVector3, temptransform),
          METHODS(CheckNearestPoint));
COMPONENT(SplineSelector, engine::Component,
          FIELDS(root, parentKeyStr, childrenSpline, cloneSplineList, interpolationType),
          METHODS(SearchChildrenSpline));

namespace {

Vec3 PointAt(const Spline& spline, int index) { return spline.Point(index)->Position(); }
Vec3 EndOf(const Spline& spline, bool last) { return PointAt(spline, last ? spline.PointCount() - 1 : 0); }

}  // namespace

void SplineConnector::OnReset() {
  std::ranges::copy(object->GetAllInChildren<Spline>(), std::back_inserter(sourceSplineList));
}

// `entry` refers to the list slot itself, so the inner loop also ends when a swap made this entry
// the absorbed one and its slot was nulled. Otherwise the same spline searches again with its new
// end. Each join takes one spline off the list, so the loop runs out.
void SplineConnector::ConnectSplines() {
  for (const Ref<Spline>& entry : sourceSplineList) {
    while (entry) {
      Ref<Spline> target = entry;
      Ref<Spline> addition = SearchConnectableSpline(*target, sourceSplineList, targetConnectType);
      if (!addition) break;
      // Where like ends meet, either spline can absorb the other, so the one with more points is
      // kept and fewer points move. Last-to-first has a direction, and a swap would join the wrong
      // ends.
      if (targetConnectType != LastConnectFirst && target->PointCount() < addition->PointCount())
        std::swap(target, addition);
      AddConnectSpline(*target, addition, combineTheTwoConnectPointToOnePoint, targetConnectType);
      // Off the list at once: in play its object lives to the frame's end, and would be met again.
      std::ranges::replace(sourceSplineList, addition, Ref<Spline>());
      ExtensityMethod::DestroyObject(addition->object);
    }
  }
  // Slots are only nulled inside the loop, because removing them there would invalidate the
  // iteration and `entry`.
  ExtensityMethod::ClearNullItem(sourceSplineList);
}

// Gives the first match in list order, which need not be the nearest. The test is strict: with
// connectMaxOffset 0.5, a gap of 0.5 is no match. Splines without points are passed over, as they
// have no end to measure.
Ref<Spline> SplineConnector::SearchConnectableSpline(Spline& target, const Splines& list,
                                                     SplineConnectorType type) const {
  if (target.PointCount() == 0) return {};
  const Vec3 reference = EndOf(target, type != FirstConnectFirst);
  for (const Ref<Spline>& candidate : list) {
    if (!candidate || candidate == target || candidate->PointCount() == 0) continue;
    const Vec3 gap = reference - EndOf(*candidate, type == LastConnectLast);
    if (engine::Length(ignoreHeighOffset ? engine::Flat(gap) : gap) >= connectMaxOffset) continue;
    engine::LogInfo("Connect : {} --> {}", target.object->name, candidate->object->name);
    return candidate;
  }
  return {};
}

void SplineConnector::AddConnectSpline(Spline& target, const Ref<Spline>& addition, bool ignoreFirstPoint,
                                       SplineConnectorType type) {
  if (!addition) return;
  std::vector<Vec3> points;  // from the meeting end outward
  // The flag counts as 0 or 1, so true skips the meeting point. Joining A B C with C D E last to
  // first then gives A B C D E instead of a doubled C.
  for (int i = ignoreFirstPoint; i < addition->PointCount(); ++i) {
    points.push_back(PointAt(*addition, type == LastConnectLast ? addition->PointCount() - 1 - i : i));
  }
  if (type != FirstConnectFirst) return target.Append(points);
  // Each insertion goes in front of the one before, so the addition ends up reversed and its far
  // end becomes the new start.
  for (const Vec3& point : points) target.InsertFirst(point);
}

void SplineSegmentManager::DecreaseSegmentCount() {
  for (const Ref<Spline>& spline : results) {
    if (spline) CullSegment(spline);
  }
}

void SplineSegmentManager::IncreaseSegmentCount() {
  for (const Ref<Spline>& spline : results) {
    if (spline) AddSegment(spline);
  }
}

// The first and last points are never removed. After a removal `i` stays put, so the next point is
// measured from the same kept neighbour. With minDistance 10, a straight line at 0, 4, 8, 12, 30
// loses 4 and 8 and keeps 12.
void SplineSegmentManager::CullSegment(const Ref<Spline>& spline) const {
  for (int i = 1; i < spline->PointCount() - 1;) {
    const Vec3 in = PointAt(*spline, i) - PointAt(*spline, i - 1);
    const Vec3 out = PointAt(*spline, i + 1) - PointAt(*spline, i);
    // The last point cannot go, so the point before it also has to answer for a short final
    // stretch.
    const bool nextToLast = i == spline->PointCount() - 2;
    const bool crowded =
        engine::Length(in) < minDistance || (nextToLast && engine::Length(out) < minDistance);
    if (crowded && engine::AngleBetween(in, out) <= maxAngleOffset) {
      spline->RemovePoint(i);
    } else {
      ++i;
    }
  }
}

void SplineSegmentManager::AddSegment(const Ref<Spline>& spline) const {
  // At 0 no gap would ever count as short enough, and the loop would insert points without end.
  if (maxDistance <= 0) return engine::LogError("AddSegment needs a maxDistance above 0");
  for (int i = 0; i < spline->PointCount() - 1; ++i) {
    const Vec3 from = PointAt(*spline, i);
    const float gap = engine::Distance(from, PointAt(*spline, i + 1));
    // The inserted point is the next `from`, so a long gap is cut step by step. With maxDistance
    // 10, a straight gap of 34 becomes 10, 10 and 14, since 14 is below 15.
    if (gap < 1.5f * maxDistance) continue;
    const Ref<engine::Object> point = spline->InsertAfter(i);
    const Vec3 toMiddle = point->Position() - from;
    point->SetPosition(
        from + (gap >= 2 * maxDistance ? engine::Normalized(toMiddle) * maxDistance : toMiddle / 2.f));
  }
  spline->Refresh();
}

// Needs targetSpline to be set. Of equally near points the first wins. A spline without points
// leaves nearstPoint null and minDistance at the largest float.
void SplineCustom::CheckNearestPoint() {
  nearstPoint = nullptr;
  minDistance = std::numeric_limits<float>::max();
  for (const Ref<engine::Object>& point : targetSpline->Points()) {
    distanceVector3 = point->Position() - paintedPosition;
    if (engine::Length(distanceVector3) >= minDistance) continue;
    minDistance = engine::Length(distanceVector3);
    nearstPoint = temptransform = point;
  }
}

void SplineSelector::SearchChildrenSpline() {
  if (!root) return;
  childrenSpline.clear();
  SearchChildrenSpline(*root, childrenSpline);
}

// Only the direct parent's name is tested, and the root can be that parent. The search does not go
// below an object that has a spline, whether or not that spline was taken.
void SplineSelector::SearchChildrenSpline(const engine::Object& target, Splines& found) const {
  for (const engine::Object* child : target.ChildList()) {
    const Ref<Spline> spline = child->Get<Spline>();
    if (!spline) {
      SearchChildrenSpline(*child, found);
    } else if (engine::Contains(target.name, parentKeyStr)) {
      found.push_back(spline);
    }
  }
}

}  // namespace tools
