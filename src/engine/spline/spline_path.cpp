/*
 * Turns control points into a table of samples and looks places up in it by distance. The
 * constructor makes a cubic segment from each control point to the next and walks it in equal
 * steps of t, storing each sample with its distance from the start. AtDistance searches those
 * distances and blends the two samples around the wanted place, so the cubic's uneven speed does
 * not show.
 */
#include "engine/spline/spline_path.h"

#include <algorithm>

namespace engine {
namespace {

// MiddleOfSegment finds a segment's samples by this count, so the constructor has to take exactly
// as many for each.
constexpr size_t kSamplesPerSegment = 24;

/// A cubic piece of the path, given by its ends and its velocity at each.
struct Segment {
  PathPoint from, to;
  Vec3 leaving, arriving;

  PathPoint At(float t) const {
    const Vec3 chord = to.position - from.position;
    // If both velocities equal the chord, as for Linear, square and cube are zero and the piece is
    // a straight line at constant speed.
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec3 cube = leaving + arriving - 2.0f * chord;
    return {from.position + t * (leaving + t * (square + t * cube)),
            Normalized(leaving + t * (2.0f * square + 3.0f * t * cube)), glm::mix(from.up, to.up, t)};
  }
};

// Velocities are scaled by each segment's own length, so a short one beside a long one does not loop.
Segment MakeSegment(std::span<const PathPoint> controls, size_t index, bool closed, Interpolation kind) {
  const size_t count = controls.size();
  const PathPoint& from = controls[index];
  const PathPoint& to = controls[(index + 1) % count];
  const Vec3 chord = to.position - from.position;
  if (kind == Interpolation::Linear) return {from, to, chord, chord};

  const Vec3 before = from.position - controls[(index + count - 1) % count].position;
  const Vec3 after = controls[(index + 2) % count].position - to.position;
  // The direction lies midway between this chord and the neighbour's, so two segments meet without
  // a corner. An open end has no neighbour and uses the chord.
  const auto velocity = [&](bool hasNeighbour, Vec3 neighbour) {
    return hasNeighbour ? Normalized(Normalized(chord) + Normalized(neighbour)) * Length(chord) : chord;
  };
  return {from, to, velocity(closed || index > 0, before), velocity(closed || index + 2 < count, after)};
}

}  // namespace

SplinePath::SplinePath(std::span<const PathPoint> controls, bool closed, Interpolation interpolation) {
  if (controls.empty()) return;
  const size_t segments = closed ? controls.size() : controls.size() - 1;
  samples_.push_back(MakeSegment(controls, 0, closed, interpolation).At(0));
  distances_.push_back(0);
  for (size_t index = 0; index < segments; ++index) {
    const Segment segment = MakeSegment(controls, index, closed, interpolation);
    for (size_t step = 1; step <= kSamplesPerSegment; ++step) {
      const PathPoint point = segment.At(static_cast<float>(step) / kSamplesPerSegment);
      // The distance goes in first, while samples_.back() is still the previous sample.
      distances_.push_back(Length() + Distance(samples_.back().position, point.position));
      samples_.push_back(point);
    }
  }
}

PathPoint SplinePath::AtDistance(float distance) const {
  if (samples_.size() < 2) return samples_.empty() ? PathPoint{} : samples_.front();
  // The search bounds keep both above[-1] and *above valid for any distance. With distances 0, 2
  // and 5, asking for 3 finds 5 and t = 1/3; asking for 9 also finds 5, and t is clamped to 1.
  const auto above = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const float span = *above - above[-1];
  const float t = span > 0 ? std::clamp((distance - above[-1]) / span, 0.0f, 1.0f) : 0;
  const auto to = samples_.begin() + (above - distances_.begin());
  const Vec3 tangent = Normalized(glm::mix(to[-1].tangent, to->tangent, t));
  const Vec3 up = glm::mix(to[-1].up, to->up, t);
  return {glm::mix(to[-1].position, to->position, t), tangent, Normalized(up - tangent * Dot(up, tangent))};
}

Vec3 SplinePath::MiddleOfSegment(size_t segment) const {
  const size_t first = segment * kSamplesPerSegment;
  return AtDistance((distances_.at(first) + distances_.at(first + kSamplesPerSegment)) / 2).position;
}

}  // namespace engine
