#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/spline/spline_path.h"

namespace engine {

/// What a move does at the ends of a path.
enum class PathEnds { Clamp, Loop, PingPong };

/// A path through its object's children, which are its control points. It answers in the object's local
/// space, and a fraction is a share of its length.
class Spline : public Component {
 public:
  Interpolation interpolation = Interpolation::Smooth;
  bool closed = false;

  /// Measures the path again. Call it after moving a control point; the edits below do so themselves.
  void Refresh();
  /// True once the path has been measured, which it is as soon as the component is created.
  bool IsReady() const { return ready_; }

  float Length() const { return path_.Length(); }
  PathPoint AtFraction(float fraction) const { return AtDistance(fraction * Length()); }
  PathPoint AtDistance(float distance) const { return path_.AtDistance(distance); }
  /// Moves `fraction` by `distance` in `direction` (+1 or -1), which PingPong turns round at the ends.
  void Move(float& fraction, int& direction, float distance, PathEnds ends) const;

  int PointCount() const { return object->ChildCount(); }
  Ref<Object> Point(int index) const { return object->Child(index); }
  std::vector<Ref<Object>> Points() const { return object->Children(); }
  void Append(std::span<const Vec3> worldPositions);
  /// The new point lies halfway along the segment that follows; after an open path's end, on that end.
  Ref<Object> InsertAfter(int index);
  Ref<Object> InsertFirst(Vec3 worldPosition);
  void RemovePoint(int index);

 private:
  void OnCreated() override { Refresh(); }
  Ref<Object> Insert(int index, Vec3 localPosition);

  SplinePath path_;
  bool ready_ = false;
};

}  // namespace engine
