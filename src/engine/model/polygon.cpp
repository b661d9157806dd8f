/*
 * Cuts a flat area with holes into triangles by taking off one corner at a time. The constructor
 * turns the edge anticlockwise and the holes clockwise, and the rest relies on it: left of a line
 * is inside the area. Triangles first threads the holes into the edge, leaving a single outline
 * that can touch itself along the slits.
 */
#include "engine/model/polygon.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/model/path.h"

namespace engine::model {
namespace {

// Compared with twice an area; a corner below it counts as straight.
constexpr float kNoArea = 1e-7f;

/// Twice the area of a triangle; positive when `c` is on the left of the way from `a` to `b`.
float Leftness(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A corner with its neighbours, wrapping round the outline's ends. It holds copies, so it does not
// follow later changes to the outline.
struct Bend {
  Vec2 before, at, after;

  Bend(const Outline& outline, std::size_t index)
      : before(outline[(index + outline.size() - 1) % outline.size()]),
        at(outline[index]),
        after(outline[(index + 1) % outline.size()]) {}

  bool IsConvex() const { return Leftness(before, at, after) > kNoArea; }

  bool OpensTowards(Vec2 point) const {
    const bool leftOfFirst = Leftness(before, at, point) > kNoArea;
    const bool leftOfSecond = Leftness(at, after, point) > kNoArea;
    // The area at a convex corner is what both lines have on their left; at a reflex one, being on
    // the left of either is enough.
    return IsConvex() ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
  }

  bool Covers(Vec2 point) const {
    // Compared by value, because a slit puts the same corner into the outline twice, and the twin
    // would otherwise block the ear.
    if (point == before || point == at || point == after) return false;
    return std::min({Leftness(before, at, point), Leftness(at, after, point),
                     Leftness(after, before, point)}) >= -kNoArea;
  }
};

float SignedArea(const Outline& outline) {
  float area = 0;
  // A fan from the first point; triangles that run clockwise subtract, so this holds for outlines
  // that are not convex too.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Leftness(outline[0], outline[i - 1], outline[i]);
  return area / 2;
}

bool Crosses(const Outline& outline, Vec2 from, Vec2 to) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    if (a == to || b == to) continue;
    // A corner lying on the way blocks it, hence `<=`. The strict `<` lets lines pass that merely
    // touch an end of it, such as the hole's own sides at `from`.
    if (Leftness(from, to, a) * Leftness(from, to, b) <= 0 && Leftness(a, b, from) * Leftness(a, b, to) < 0) {
      return true;
    }
  }
  return false;
}

/// Makes a hole part of the edge, by a slit from its first point to the nearest corner in plain sight.
void Join(Outline& edge, const Outline& hole, std::span<const Outline> obstacles) {
  const Vec2 from = hole.front();
  std::size_t nearest = 0;
  float shortest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < edge.size(); ++i) {
    const auto blocks = [&](const Outline& outline) { return Crosses(outline, from, edge[i]); };
    const float distance = glm::distance(from, edge[i]);
    if (distance >= shortest || !Bend(edge, i).OpensTowards(from) || !Bend(hole, 0).OpensTowards(edge[i]))
      continue;
    if (blocks(edge) || std::ranges::any_of(obstacles, blocks)) continue;
    nearest = i;
    shortest = distance;
  }
  Outline detour = hole;
  // The slit is walked there and back, so both its ends appear twice. Joining the hole P Q R to B
  // of the edge A B C D gives A B P Q R P B C D.
  detour.insert(detour.begin(), edge[nearest]);
  detour.push_back(from);
  edge.insert(edge.begin() + nearest, detour.begin(), detour.end());
}

/// Holes are joined from the right, each by its rightmost point, which always has a corner in sight.
Outline WithoutHoles(const std::vector<Outline>& outlines) {
  Outline edge = outlines.front();
  std::vector<Outline> holes(outlines.begin() + 1, outlines.end());
  for (Outline& hole : holes) {
    std::rotate(hole.begin(), std::ranges::max_element(hole, {}, &Vec2::x), hole.end());
  }
  std::ranges::stable_sort(holes, std::greater{}, [](const Outline& hole) { return hole.front().x; });
  // The obstacles are this hole and those still to be joined; earlier ones are already part of the
  // edge.
  for (std::size_t i = 0; i < holes.size(); ++i) Join(edge, holes[i], std::span(holes).subspan(i));
  return edge;
}

/// The corner that comes off with the shortest cut, which keeps slivers out. Any will do if none can.
std::size_t BestEar(const Outline& outline) {
  // Stands when no ear is found, so that Triangles still has a corner to remove and comes to an
  // end.
  std::size_t best = 0;
  float shortest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Bend bend(outline, i);
    const float cut = glm::distance(bend.before, bend.after);
    if (cut >= shortest || !bend.IsConvex()) continue;
    if (std::ranges::any_of(outline, [&](Vec2 point) { return bend.Covers(point); })) continue;
    best = i;
    shortest = cut;
  }
  return best;
}

// Of length one, which needs two different points. From (0, 0) to (1, 0) it is (0, 1, 0).
Vec3 LeftOf(Vec2 from, Vec2 to) { return glm::normalize(Vec3{from.y - to.y, to.x - from.x, 0}); }

}  // namespace

Polygon::Polygon(std::vector<Outline> edgeAndHoles) : outlines(std::move(edgeAndHoles)) {
  for (Outline& outline : outlines) {
    const bool isEdge = &outline == &outlines.front();
    if ((SignedArea(outline) > 0) != isEdge) std::ranges::reverse(outline);
  }
}

Polygon Polygon::Inset(float distance) const {
  Polygon result = *this;
  for (std::size_t outline = 0; outline < outlines.size(); ++outline) {
    for (std::size_t i = 0; i < outlines[outline].size(); ++i) {
      // Read from the untouched outlines, since a neighbour that has already moved would skew the
      // corner. Holes grow, as their left is outside them. A square's corner at (0, 0) goes to
      // (0.1, 0.1) for a distance of 0.1.
      const Bend bend(outlines[outline], i);
      result.outlines[outline][i] +=
          distance * Vec2(Mitre(LeftOf(bend.before, bend.at), LeftOf(bend.at, bend.after)));
    }
  }
  return result;
}

std::vector<Vec2> Polygon::Triangles() const {
  std::vector<Vec2> triangles;
  for (Outline rest = WithoutHoles(outlines); rest.size() >= 3;) {
    const std::size_t ear = BestEar(rest);
    const Bend bend(rest, ear);
    // A corner that BestEar returned for want of an ear is dropped without a triangle if it is not
    // convex.
    if (bend.IsConvex()) triangles.insert(triangles.end(), {bend.before, bend.at, bend.after});
    rest.erase(rest.begin() + ear);
  }
  return triangles;
}

}  // namespace engine::model
