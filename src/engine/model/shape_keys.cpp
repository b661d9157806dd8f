/*
 * Reads a part's keys into a Piece, with one reader per shape, listed in the table that Shapes
 * returns. Outlines, profiles and spines pass through shared helpers that check their points and
 * work out roundings before a solid is built from them. Flat and turned shapes are built along z
 * and then laid along the wanted axis. Side and step counts are checked as written and may then be
 * thinned by CoarseReading.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/model/part_keys.h"
#include "engine/model/shapes.h"

namespace engine::model {
namespace {

constexpr int kMostSides = 256;
constexpr int kMostSteps = 64;
constexpr float kSmoothCrease = 80;  // degrees: a tube of five sides looks round, and its flat ends stay flat
constexpr float kBoxCrease = 61;     // two bevels meet at 60
// Ribbon builds its dashes one by one, so this and the next limit keep that loop short.
constexpr float kShortestDash = 0.01f;
constexpr float kMostDashes = 10'000;

float Number(const Data& part, std::string_view key, float fallback) {
  return Optional<float>(part, key).value_or(fallback);
}

int Steps(const Data& part, int fallback) {
  return CoarseReading::Fewer(ReadCount(part["steps"], fallback, 1, kMostSteps), 1);
}
int Sides(const Data& part, int fallback) {
  return CoarseReading::Fewer(ReadCount(part["sides"], fallback, 3, kMostSides), CoarseReading::kFewestSides);
}
float Bevel(const Data& part) { return CoarseReading::Bevel(Number(part, "bevel", 0)); }

std::vector<float> Numbers(const Data& list, std::size_t least, std::size_t most) {
  auto numbers = FromData<std::vector<float>>(list);
  if (numbers.size() < least || numbers.size() > most) {
    list.Fail(least == most ? fmt::format("expected {} numbers", least)
                            : fmt::format("expected {} to {} numbers", least, most));
  }
  return numbers;
}

/// Shapes are made along z. This turns one to lie along `axis`, with its outline in that axis's view.
Piece Along(Vec3 axis, Solid solid) {
  // The matrix columns are where x, y and z go, so neither u nor v may lie along the axis itself.
  // Along y, the outline's x goes right and its y goes forward.
  const Vec3 u = axis.x != 0 ? kForward : kRight;
  const Vec3 v = axis.y != 0 ? kForward : kUp;
  solid.Transform(Mat4(glm::mat3(u, v, axis)));
  return {std::move(solid)};
}

// Scales after the shape was laid along its axis, so the radii are in the part's own axes.
Piece Stretched(Piece piece, const Data& radii) {
  piece.solid.Transform(Compose({}, kNoRotation, FromData<Vec3>(radii)));
  return piece;
}

// The caller vouches for the shape; nothing here checks it. Bake relies on the mark when it picks
// what hides the rest.
Piece Convex(Piece piece) {
  piece.convex = true;
  return piece;
}

/// Whether the outline turns one way only, once round.
bool IsConvex(const Outline& outline) {
  float turning = 0;
  int sign = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
    const Vec2 in = b - a, out = c - b;
    const float cross = in.x * out.y - in.y * out.x;
    // A point on a straight side does not turn, and says nothing about the direction.
    if (cross == 0) continue;
    const int side = cross > 0 ? 1 : -1;
    if (sign != 0 && side != sign) return false;
    sign = side;
    turning += std::abs(std::atan2(cross, glm::dot(in, out)));
  }
  // Turning one way is not enough: a five-pointed star drawn in one stroke does so too, but goes
  // round twice. A square's four turns of 90 degrees add up to one round.
  return sign != 0 && std::abs(turning - 2 * kPi) < 1e-3f;
}

Path Checked(const Path& drawn, const Data& source) {
  // Repeated points are dropped before counting, so three points of which two coincide are too few
  // for an outline.
  Path path = drawn.Distinct();
  if (path.points.size() < (path.closed ? 3u : 2u)) source.Fail("too few different points");
  return path;
}

void AddArc(Path& path, const Data& arc) {
  arc.AllowOnly({"arc", "from", "to", "steps"});
  const Vec3 circle = FromData<Vec3>(arc["arc"]);
  const float from = Number(arc, "from", 0) * kToRadians;
  // At most one full turn either way. From 90 to 0 gives a negative sweep, which runs clockwise.
  const float sweep = Clamp(Number(arc, "to", 360) * kToRadians - from, -2 * kPi, 2 * kPi);
  const int steps = ArcSteps(sweep, Steps(arc, 3));
  // Both ends are included, so an arc adds one point more than it has steps. Its points have no
  // rounding and ignore the part's `round`.
  for (int step = 0; step <= steps; ++step) {
    const float angle = from + sweep * step / steps;
    path.points.push_back(
        {{circle.x + circle.z * std::cos(angle), circle.y + circle.z * std::sin(angle), 0}});
  }
}

Outline Flattened(const Path& path) {
  Outline outline;
  for (const PathPoint& point : path.points) outline.emplace_back(point.at);
  return outline;
}

/// An outline or a profile, with its arcs and rounded corners worked out.
Outline ReadLine(const Data& list, const Data& part, bool closed) {
  Path path{{}, closed};
  for (const Data& item : list.Items()) {
    if (item.IsMap()) {
      AddArc(path, item);
      continue;
    }
    const std::vector<float> point = Numbers(item, 2, 3);
    // A third number is this corner's own rounding and takes precedence over the part's.
    path.points.push_back(
        {{point[0], point[1], 0}, {}, point.size() == 3 ? point[2] : Number(part, "round", 0)});
  }
  // Two points stand for opposite corners of a rectangle: (0, 0) and (2, 1) become (0, 0), (2, 0),
  // (2, 1), (0, 1). This has to come before Checked, which would refuse two points. Each added
  // corner takes the rounding of the one before it.
  if (closed && path.points.size() == 2) {
    const PathPoint a = path.points[0], b = path.points[1];
    path.points = {a, {{b.at.x, a.at.y, 0}, {}, a.rounding}, b, {{a.at.x, b.at.y, 0}, {}, b.rounding}};
  }
  return Flattened(Checked(path, list).Rounded(Steps(part, 2)));
}

Polygon ReadPolygon(const Data& edge, const Data& part) {
  const auto readOutline = [&](const Data& outline) {
    if (outline.Items().empty() || !outline.Items().front().IsNumber()) return ReadLine(outline, part, true);
    // Two plain numbers are a size about the origin: 4 by 2 becomes the corners (-2, -1) and (2,
    // 1), which ReadLine completes to a rectangle.
    const Vec2 half = FromData<Vec2>(outline) / 2.0f;
    return ReadLine(Data::List({ToData(-half), ToData(half)}).PlaceAt(outline), part, true);
  };
  std::vector<Outline> outlines{readOutline(edge)};
  for (const Data& hole : part["holes"].Items()) outlines.push_back(readOutline(hole));
  return Polygon(std::move(outlines));
}

/// The path of a tube or a ribbon.
Path ReadSpine(const Data& list, const Data& part, int steps,
               PathPoint (*readPoint)(const Data&, const Data&)) {
  Path path{{}, Optional<bool>(part, "closed").value_or(false)};
  for (const Data& item : list.Items()) {
    path.points.push_back(readPoint(item, part));
    path.points.back().rounding = Number(part, "round", 0);
  }
  // Corners are rounded first, so that a curve runs through the points of their arcs.
  path = Checked(path, list).Rounded(Steps(part, steps));
  return part.Find("curve") ? path.Curved(CoarseReading::Fewer(ReadCount(part["curve"], 1, 1, kMostSteps), 1))
                            : path;
}

Piece Turned(const Outline& profile, const Data& part, int sides) {
  return Along(ReadDirection(part["axis"], kUp), Lathe(profile, sides, 2 * kPi));
}

Piece ReadBox(const Data& part) {
  const Data& box = part["box"];
  // Two items are opposite corners, in whichever order, as they are sorted below. Otherwise it is
  // a size about the origin: 2, 1, 4 reaches from (-1, -0.5, -2) to (1, 0.5, 2).
  const bool byCorners = box.IsList() && box.Items().size() == 2;
  const Vec3 a = byCorners ? FromData<Vec3>(box.Items()[0]) : FromData<Vec3>(box) / 2.0f;
  const Vec3 b = byCorners ? FromData<Vec3>(box.Items()[1]) : -a;
  return {Box(glm::min(a, b), glm::max(a, b), Bevel(part)), {}, kBoxCrease, true};
}

Piece ReadCylinder(const Data& part) {
  const std::vector<float> size = Numbers(part["cylinder"], 2, 2);
  const float radius = size[0], top = size[1] / 2;
  // A larger bevel would make the profile fold back over itself. For radius 1 and height 0.5, a
  // bevel of 0.4 becomes 0.25, and the upright side shrinks to nothing.
  const float bevel = std::min({Bevel(part), radius, top});
  const Outline profile{
      {0, -top}, {radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top},
      {0, top}};
  return Convex(Turned(profile, part, Sides(part, 12)));
}

Piece ReadCone(const Data& part) {
  std::vector<float> size = Numbers(part["cone"], 2, 3);
  // The numbers are bottom radius, height and top radius. A missing third becomes 0, which gives a
  // point.
  size.resize(3);
  const float top = size[1] / 2;
  return Convex(Turned({{0, -top}, {size[0], -top}, {size[2], top}, {0, top}}, part, Sides(part, 12)));
}

Piece ReadBall(const Data& part) {
  const int sides = Sides(part, 10);
  // Half as many rows as sides, rounded up, since a profile spans half a circle. Ten sides give 5
  // rows, with 4 rings between the poles.
  const int rows = (sides + 1) / 2;
  Outline profile{{0, -1}};
  for (int row = 1; row < rows; ++row)
    profile.emplace_back(std::sin(kPi * row / rows), -std::cos(kPi * row / rows));
  // Written out, as the computed sine of half a turn is not quite 0 and would leave the pole off
  // the axis.
  profile.emplace_back(0, 1);
  Piece ball = Stretched(Turned(profile, part, sides), part["ball"]);
  // Blends across whatever angle faces meet at, however few sides there are.
  ball.naturalCreaseDegrees = 180;
  return Convex(std::move(ball));
}

Piece ReadLump(const Data& part) {
  const auto seed = static_cast<std::uint32_t>(Optional<int>(part, "seed").value_or(0));
  const int detail = ReadCount(part["detail"], 1, 0, 4);
  const int read = CoarseReading::Active() ? std::max(detail - 1, 0) : detail;
  // A crease of 0 degrees keeps the facets flat unless the look sets its own.
  return Stretched({Lump(read, Number(part, "rough", 0.2f), seed), {}, 0}, part["lump"]);
}

Piece ReadLathe(const Data& part) {
  const float arc = Number(part, "arc", 360);
  // Part of a turn can do with a single side, but a full one needs three to enclose anything.
  const int sides = CoarseReading::Fewer(ReadCount(part["sides"], 12, arc < 360 ? 1 : 3, kMostSides),
                                         arc < 360 ? 1 : CoarseReading::kFewestSides);
  return Along(ReadDirection(part["axis"], kUp),
               Lathe(ReadLine(part["lathe"], part, false), sides, arc / 180 * kPi));
}

Piece ReadExtrusion(const Data& part) {
  const Vec2 depth =
      part["depth"].IsList() ? FromData<Vec2>(part["depth"]) : Vec2{-0.5f, 0.5f} * Number(part, "depth", 1);
  // Takes the two depths in either order. It returns references, so it has to be given a named
  // variable and not a temporary.
  const auto [from, to] = std::minmax(depth.x, depth.y);
  const Polygon polygon = ReadPolygon(part["extrude"], part);
  Piece piece = Along(ReadDirection(part["axis"], kForward), Extrusion(polygon, from, to, Bevel(part)));
  // A hole rules this out whatever its form, since the corners would then outline more than the
  // solid.
  piece.convex = polygon.Outlines().size() == 1 && IsConvex(polygon.Outlines().front());
  return piece;
}

Piece ReadPanel(const Data& part) {
  return Along(ReadDirection(part["facing"], kForward), Panel(ReadPolygon(part["panel"], part)));
}

PathPoint ReadTubePoint(const Data& item, const Data& part) {
  const std::vector<float> point = Numbers(item, 3, 5);
  // Three numbers leave the radius to the part, a fourth sets it both sideways and upward, and a
  // fifth sets upward apart; the last number serves as upward in both cases.
  const Vec2 radius =
      point.size() > 3 ? Vec2{point[3], point.back()} : Optional<Vec2>(part, "radius").value_or(Vec2{0.1f});
  return {{point[0], point[1], point[2]}, radius};
}

Piece ReadTube(const Data& part) {
  const std::string caps = Optional<std::string>(part, "caps").value_or("flat");
  if (caps != "flat" && caps != "round") part["caps"].Fail("expected flat or round");
  const bool round = caps == "round";
  return {Tube(ReadSpine(part["tube"], part, 2, ReadTubePoint), Sides(part, 6), round),
          {},
          round ? 180 : kSmoothCrease};
}

PathPoint ReadGroundPoint(const Data& item, const Data&) {
  const std::vector<float> point = Numbers(item, 2, 3);
  // Two numbers are x and z on the ground, and three have the height between them. The last is z
  // either way.
  return {{point.front(), point.size() == 3 ? point[1] : 0, point.back()}};
}

Piece ReadRibbon(const Data& part) {
  const Vec2 dash = Optional<Vec2>(part, "dash").value_or(Vec2{0});
  const RibbonStyle style{Number(part, "width", 1), Number(part, "offset", 0), Number(part, "height", 0),
                          dash.x, dash.y};
  if (style.width <= 0) part["width"].Fail("a ribbon needs a width above 0");
  // Tested before the dash and gap are added up and divided by below, so that their sum is above
  // 0.
  if (dash != Vec2{0} && (style.dash < kShortestDash || style.gap < 0))
    part["dash"].Fail("the dashes are too short");
  const Path spine = ReadSpine(part["ribbon"], part, 6, ReadGroundPoint);
  // Asked in the negative, so that a NaN is refused as well. It needs the finished spine, since
  // rounding and curving change the length: 100 metres with dashes and gaps of 1 count as 50.
  if (dash != Vec2{0} && !(Length(spine) / (style.dash + style.gap) <= kMostDashes))
    part["dash"].Fail("too many dashes for the length of the ribbon");
  return {Ribbon(spine, style)};
}

}  // namespace

// A shape's name is also the key under which its reader finds the main numbers, so the two must
// match. Built on the first call and kept, so the reference stays valid.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"box", {"bevel"}, ReadBox},
      {"cylinder", {"sides", "bevel", "axis"}, ReadCylinder},
      {"cone", {"sides", "axis"}, ReadCone},
      {"ball", {"sides", "axis"}, ReadBall},
      {"lump", {"seed", "rough", "detail"}, ReadLump},
      {"lathe", {"sides", "axis", "arc", "round", "steps"}, ReadLathe},
      {"extrude", {"depth", "axis", "bevel", "round", "steps", "holes"}, ReadExtrusion},
      {"panel", {"facing", "round", "steps", "holes"}, ReadPanel},
      {"tube", {"radius", "sides", "caps", "round", "steps", "curve", "closed"}, ReadTube},
      {"ribbon", {"width", "offset", "height", "dash", "round", "steps", "curve", "closed"}, ReadRibbon},
  };
  return shapes;
}

}  // namespace engine::model
