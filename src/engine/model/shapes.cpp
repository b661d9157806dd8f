/*
 * Turns boxes, polygons, profiles and spines into the triangles of a Solid. Most builders stack
 * rings of equally many points, let AddSkin join each ring to the next, and close the ends where
 * the shape calls for it. An end that looks back along the stack is reversed so that it faces
 * outwards. Points may coincide, because Solid drops collapsed triangles; zero bevels and dome
 * tips rely on that.
 */
#include "engine/model/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::model {
namespace {

using Ring = Solid::Ring;

constexpr float kFullTurn = 2 * kPi;

Ring AtDepth(const Outline& outline, float z) {
  Ring ring;
  for (Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

Ring Reversed(const Ring& ring) { return {ring.rbegin(), ring.rend()}; }

/// Points on the unit circle, placed so that a whole one has a flat side at the bottom.
Outline Circle(int sides, float arc = kFullTurn) {
  const bool whole = arc >= kFullTurn;
  // A whole circle of four sides starts at -45 degrees, so its last edge, from 225 to 315, lies
  // flat at the bottom.
  const float start = whole ? kFullTurn * (0.5f / sides - 0.25f) : 0;
  Outline circle;
  // An open arc needs both its ends: four sides over half a turn give five points, 45 degrees
  // apart. A whole circle would only repeat its first.
  for (int i = 0; i < (whole ? sides : sides + 1); ++i) {
    const float angle = start + arc * i / sides;
    circle.emplace_back(std::cos(angle), std::sin(angle));
  }
  return circle;
}

/// A rectangle with its corners cut off, as eight points even when nothing is cut.
Outline Octagon(Vec2 low, Vec2 high, float cut) {
  const Vec2 a = low + cut;
  const Vec2 b = high - cut;
  return {{a.x, low.y},  {b.x, low.y},  {high.x, a.y}, {high.x, b.y},
          {b.x, high.y}, {a.x, high.y}, {low.x, b.y},  {low.x, a.y}};
}

/// The twenty faces of an icosahedron, as triangles on the unit sphere.
Ring Icosahedron() {
  // This height, with a belt radius of twice as much, puts the points on the unit sphere: 0.2 +
  // 0.8 = 1.
  const float height = 1 / std::sqrt(5.0f);
  Ring belt;
  for (Vec2 around : Circle(10))
    belt.emplace_back(around * 2.0f * height, belt.size() % 2 ? -height : height);
  Ring triangles;
  for (std::size_t i = 0; i < belt.size(); i += 2) {
    const auto at = [&](std::size_t step) { return belt[(i + step) % belt.size()]; };
    triangles.insert(triangles.end(), {at(0), at(2), Vec3{0, 0, 1}, at(0), at(1), at(2),  //
                                       at(1), at(3), at(2), at(3), at(1), Vec3{0, 0, -1}});
  }
  return triangles;
}

Ring Subdivided(const Ring& triangles) {
  Ring finer;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Neighbouring triangles compute the midpoint of a shared edge from the same two points, so it
    // comes out equal and no crack opens.
    const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
  return finer;
}

/// The cross-section of a tube at one point of its spine.
struct Section {
  Vec3 centre, forward, side, up;  // `side` and `up` are as long as the radii

  Ring Points(const Outline& circle, float size = 1, float ahead = 0) const {
    const Vec3 middle = centre + forward * ahead * std::min(glm::length(side), glm::length(up));
    Ring ring;
    for (Vec2 point : circle) ring.push_back(middle + size * (point.x * side + point.y * up));
    return ring;
  }
};

/// Carries one sideways direction along the spine without twist, and widens the sections in bends.
std::vector<Section> Sections(const Path& spine) {
  Vec3 heading = spine.Arriving(0);
  const Vec3 level = std::abs(heading.x) < 0.99f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
  Vec3 side = glm::normalize(level - heading * glm::dot(level, heading));
  std::vector<Section> sections;
  for (std::size_t i = 0; i < spine.points.size(); ++i) {
    const Vec3 next = spine.Leaving(i);
    const Vec3 mitre = Mitre(heading, next);
    // Shifts a vector along the heading alone, so that the section keeps its radius when seen down
    // the incoming stretch, however slanted the joint.
    const auto ontoJoint = [&](Vec3 across) { return across - heading * glm::dot(across, mitre); };
    const PathPoint& point = spine.points[i];
    sections.push_back({point.at, next, ontoJoint(side) * point.radius.x,
                        ontoJoint(glm::cross(heading, side)) * point.radius.y});
    // Must follow the section above, which needs `side` square to the old heading.
    side -= mitre * glm::dot(side, next);
    side = glm::normalize(side - next * glm::dot(side, next));
    heading = next;
  }
  return sections;
}

}  // namespace

Solid Box(Vec3 low, Vec3 high, float bevel) {
  const Vec3 size = high - low;
  // A 4 by 2 by 6 box with a bevel of 3 gets 1, at which its ends shrink to a line but do not
  // cross over.
  bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
  const Outline end = Octagon(Vec2(low) + bevel, Vec2(high) - bevel, 0);
  const Outline waist = Octagon(low, high, bevel);
  const std::array rings{AtDepth(end, low.z), AtDepth(waist, low.z + bevel), AtDepth(waist, high.z - bevel),
                         AtDepth(end, high.z)};
  Solid solid;
  solid.AddSkin(rings);
  solid.AddFace(Reversed(rings.front()));
  solid.AddFace(rings.back());
  return solid;
}

Solid Panel(const Polygon& polygon) {
  Solid solid;
  solid.AddTriangles(AtDepth(polygon.Triangles(), 0));
  return solid;
}

Solid Extrusion(const Polygon& polygon, float from, float to, float bevel) {
  bevel = std::min(bevel, (to - from) / 2);
  const Polygon end = polygon.Inset(bevel);
  Solid solid;
  for (std::size_t i = 0; i < polygon.Outlines().size(); ++i) {
    // AddSkin pairs points by index, so this needs Inset to keep the number and order of outlines
    // and points.
    const Outline& waist = polygon.Outlines()[i];
    const Outline& rim = end.Outlines()[i];
    solid.AddSkin(std::array{AtDepth(rim, from), AtDepth(waist, from + bevel), AtDepth(waist, to - bevel),
                             AtDepth(rim, to)});
  }
  const std::vector<Vec2> triangles = end.Triangles();
  // Reversing the whole list also reverses each triple, which turns this end towards -z.
  solid.AddTriangles(Reversed(AtDepth(triangles, from)));
  solid.AddTriangles(AtDepth(triangles, to));
  return solid;
}

Solid Lathe(const Outline& profile, int sides, float arc) {
  const Outline circle = Circle(sides, arc);
  std::vector<Ring> rings;
  for (Vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (Vec2 around : circle) ring.emplace_back(around * point.x, point.y);
  }
  Solid solid;
  solid.AddSkin(rings, arc >= kFullTurn);
  return solid;
}

Solid Lump(int detail, float roughness, std::uint32_t seed) {
  Ring triangles = Icosahedron();
  for (int i = 0; i < detail; ++i) triangles = Subdivided(triangles);
  // Each triangle has its own copy of a corner, but Noise depends on the place, so the copies move
  // together and the surface stays closed.
  for (Vec3& point : triangles) point *= 1 + roughness * Noise(point, seed);
  Solid solid;
  for (std::size_t i = 0; i < triangles.size(); i += 3)
    solid.AddTriangles(std::span(triangles).subspan(i, 3));
  return solid;
}

Solid Tube(const Path& spine, int sides, bool roundCaps) {
  const Outline circle = Circle(sides);
  const std::vector<Section> sections = Sections(spine);
  std::vector<Ring> rings;
  for (const Section& section : sections) rings.push_back(section.Points(circle));

  Solid solid;
  if (spine.closed) {
    // AddSkin joins a ring only to the one after it, so a closed spine needs its first ring again
    // at the end.
    rings.push_back(rings.front());
  } else if (roundCaps) {
    // Works outwards at both ends: first a ring at 0.7 of the radius, then one shrunk to the tip.
    // Swapping the two would fold the dome inwards.
    for (Vec2 dome : {Vec2{0.7f, 0.7f}, Vec2{0, 1}}) {
      rings.insert(rings.begin(), sections.front().Points(circle, dome.x, -dome.y));
      rings.push_back(sections.back().Points(circle, dome.x, dome.y));
    }
  } else {
    solid.AddFace(Reversed(rings.front()));
    solid.AddFace(rings.back());
  }
  solid.AddSkin(rings);
  return solid;
}

float Noise(Vec3 at, std::uint32_t seed) {
  std::uint32_t hash = seed;
  for (float coordinate : {at.x, at.y, at.z}) {
    // Places are told apart in steps of 1/256: 0.5 and 0.501 both round to 128.
    hash = (hash + static_cast<std::uint32_t>(std::lround(coordinate * 256)) + 0x9e3779b9u) * 0x85ebca6bu;
    hash = (hash ^ hash >> 15) * 0xc2b2ae35u;
    hash ^= hash >> 13;
  }
  return static_cast<float>(hash & 0xffff) / 0x8000 - 1;
}

}  // namespace engine::model
