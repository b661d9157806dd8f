/*
 * Reshapes paths of points that each have a place and a radius. `Rounded` replaces corners with
 * arcs and `Curved` runs a smooth curve through the points; both build a new path from weighted
 * blends of neighbouring points and end with `Distinct`. Directions come from normalized
 * differences, so neighbouring points must not coincide: call `Distinct` first where they might.
 */
#include "engine/model/path.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::model {
namespace {

constexpr float kSamePlace = 1e-4f;    // metres
constexpr float kStraight = 0.01f;     // radians
constexpr float kSharpestTurn = 3.1f;  // radians
constexpr float kLongestMitre = 3;

/// The point `offset` places on: around a closed path, and stopping at the ends of an open one.
const PathPoint& Neighbour(const Path& path, std::size_t index, int offset) {
  const int count = static_cast<int>(path.points.size());
  const int wanted = static_cast<int>(index) + offset;
  // Adding `count` keeps the remainder from going negative: in a closed path of 5, the point
  // before 0 is (-1 + 5) % 5 = 4.
  return path.points[path.closed ? (wanted + count) % count : std::clamp(wanted, 0, count - 1)];
}

template <std::size_t N>
PathPoint Blend(const std::array<PathPoint, N>& points, const std::array<float, N>& weights) {
  PathPoint sum;
  float total = 0;
  for (std::size_t i = 0; i < N; ++i) {
    sum.at += points[i].at * weights[i];
    sum.radius += points[i].radius * weights[i];
    total += weights[i];
  }
  // Dividing by the total lets callers pass weights of any non-zero sum. Negative weights can push
  // a radius below zero, so it is held at 0.
  return {sum.at / total, glm::max(sum.radius / total, Vec2{0})};
}

float TurnAt(const Path& path, std::size_t index) {
  const float cosine = glm::dot(path.Arriving(index), path.Leaving(index));
  // Rounding errors can take the cosine just past 1, where `acos` gives NaN. The upper limit keeps
  // `tan(turn / 2)` finite for a path that doubles back.
  return std::min(std::acos(std::clamp(cosine, -1.0f, 1.0f)), kSharpestTurn);
}

/// How far before and after each corner its arc would begin and end.
std::vector<float> WantedSetbacks(const Path& path) {
  std::vector<float> setbacks;
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    const float turn = TurnAt(path, i);
    // A right-angled turn with a rounding of 0.2 wants 0.2 on either side, as tan(45 degrees) is
    // 1. The ends of an open path have no turn, so they get 0.
    setbacks.push_back(turn < kStraight ? 0 : path.points[i].rounding * std::tan(turn / 2));
  }
  return setbacks;
}

PathPoint Towards(const PathPoint& from, const PathPoint& to, float distance) {
  const float share = distance / glm::distance(from.at, to.at);
  return Blend<2>({from, to}, {1 - share, share});
}

}  // namespace

Vec3 Path::Arriving(std::size_t index) const {
  // An open path's ends have one direction only, so each end borrows it from the other method.
  // That takes at least two points.
  if (!closed && index == 0) return Leaving(0);
  return glm::normalize(points[index].at - Neighbour(*this, index, -1).at);
}

Vec3 Path::Leaving(std::size_t index) const {
  if (!closed && index + 1 == points.size()) return Arriving(index);
  return glm::normalize(Neighbour(*this, index, 1).at - points[index].at);
}

Path Path::Distinct() const {
  const auto samePlace = [](const PathPoint& a, const PathPoint& b) {
    return glm::distance(a.at, b.at) < kSamePlace;
  };
  Path result = *this;
  auto& kept = result.points;
  kept.erase(std::unique(kept.begin(), kept.end(), samePlace), kept.end());
  // A closed path returns to its start by itself, so a last point that repeats the first would add
  // an edge without length.
  if (closed && kept.size() > 1 && samePlace(kept.front(), kept.back())) kept.pop_back();
  return result;
}

Path Path::Rounded(int stepsPerQuarterTurn) const {
  const std::size_t count = points.size();
  const std::vector<float> wanted = WantedSetbacks(*this);
  Path result{{}, closed};
  for (std::size_t i = 0; i < count; ++i) {
    if (wanted[i] <= 0) {
      result.points.push_back(points[i]);
      continue;
    }
    const std::size_t before = (i + count - 1) % count;
    const std::size_t after = (i + 1) % count;
    const auto room = [&](std::size_t other) {
      // The share of the wanted setbacks that fits on the edge between two corners. On an edge of
      // 1 where they want 0.8 and 1.2 it is 0.5, so they take at most 0.4 and 0.6 and their arcs
      // do not overlap.
      return glm::distance(points[i].at, points[other].at) / (wanted[i] + wanted[other]);
    };
    const float setback = wanted[i] * std::min({1.0f, room(before), room(after)});
    const std::array corner{Towards(points[i], points[before], setback), points[i],
                            Towards(points[i], points[after], setback)};
    const float turn = TurnAt(*this, i);
    const int steps = ArcSteps(turn, stepsPerQuarterTurn);
    for (int step = 0; step <= steps; ++step) {
      // A quadratic curve whose middle point weighs cos(turn / 2) is an arc of a circle.
      const float t = static_cast<float>(step) / steps;
      result.points.push_back(
          Blend(corner, {(1 - t) * (1 - t), 2 * t * (1 - t) * std::cos(turn / 2), t * t}));
    }
  }
  // Two arcs that use up the edge between them meet in the same point, which is dropped here.
  return result.Distinct();
}

Path Path::Curved(int stepsPerSegment) const {
  Path result{{}, closed};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::array span{Neighbour(*this, i, -1), points[i], Neighbour(*this, i, 1), Neighbour(*this, i, 2)};
    // The last point of an open path starts no segment; its single step, at t = 0, adds the point
    // itself.
    const int steps = closed || i + 1 < points.size() ? stepsPerSegment : 1;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float s = 1 - t;
      // These weights sum to 2, and `Blend` divides that out. At t = 0 only the second is left, so
      // the curve passes through each point; at t = 0.5 they are -0.125, 1.125, 1.125 and -0.125.
      const std::array catmullRom{-t * s * s, 2 + t * t * (3 * t - 5), 2 + s * s * (3 * s - 5), -s * t * t};
      result.points.push_back(Blend(span, catmullRom));
    }
  }
  return result.Distinct();
}

float Length(const Path& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.points.size(); ++i)
    length += glm::distance(path.points[i - 1].at, path.points[i].at);
  if (path.closed && path.points.size() > 1)
    length += glm::distance(path.points.back().at, path.points.front().at);
  return length;
}

int ArcSteps(float angle, int stepsPerQuarterTurn) {
  const float quarters = std::abs(angle) / (kPi / 2);
  // With 4 steps to a quarter turn, 45 degrees gives 2. Ten degrees would round to 0 and is raised
  // to 1, as `Rounded` divides by the result.
  return std::max(1, static_cast<int>(std::lround(quarters * stepsPerQuarterTurn)));
}

Vec3 Mitre(Vec3 normalBefore, Vec3 normalAfter) {
  const float closeness = 1 + glm::dot(normalBefore, normalAfter);
  // For unit normals at a right angle, (1, 0, 0) and (0, 1, 0), this gives (1, 1, 0): the corner
  // where both sides, moved out by 1, meet. The lower limit of 2/9 keeps the result from growing
  // longer than 3 at sharp corners, and opposite normals give zero instead of a division by zero.
  return (normalBefore + normalAfter) / std::max(closeness, 2 / (kLongestMitre * kLongestMitre));
}

}  // namespace engine::model
