/*
 * Works out where the copies of a repeated child go. SpotsOf finds the function for the key, which
 * reads its rule and returns one Spot for each copy, relative to the child. The order of the spots
 * matters, as it numbers the copies and, except when scattered, decides which template each one
 * picks.
 */
#include "engine/content/repeats.h"

#include <map>

#include "engine/core/random.h"
#include "engine/core/value_type.h"

namespace engine {
namespace {

constexpr int kMostCopies = 10000;
constexpr int kScatterTries = 40;  // for each copy, before the area counts as full

template <class T>
T Option(const Data& rule, std::string_view key, T fallback) {
  return rule[key].IsNull() ? fallback : FromData<T>(rule[key]);
}

const Data& Required(const Data& rule, const std::string& key) {
  if (rule[key].IsNull()) rule.Fail("\"" + key + "\" is missing");
  return rule[key];
}

// The negated test also rejects NaN, and it precedes the cast, which is undefined for doubles out
// of range. The small addition makes up for rounding: 2.99999 becomes 3, while 2.5 becomes 2.
int CheckedCount(double count, const Data& where) {
  if (!(count >= 0 && count <= kMostCopies)) where.Fail("a repeat makes from 0 to 10000 copies");
  return static_cast<int>(count + 1e-4);
}

/// [x, z] on the ground, or [x, y, z].
Vec3 GroundPoint(const Data& data, float height = 0) {
  const Vec3 point = FromData<Vec3>(data);
  return data.IsList() && data.Items().size() == 2 ? Vec3(point.x, height, point.y) : point;
}

std::vector<Spot> Row(const Data& rule) {
  rule.AllowOnly({"count", "step", "turn"});
  const Vec3 step = rule["step"].IsNull() ? Vec3(0) : GroundPoint(rule["step"]);
  const Quat turn = Option(rule, "turn", kNoRotation);
  // The first copy keeps the child's own pose. Turns pile up from copy to copy, but do not bend
  // the direction of the steps.
  std::vector<Spot> spots(CheckedCount(Required(rule, "count").AsDouble(), rule));
  for (size_t i = 1; i < spots.size(); ++i)
    spots[i] = {step * static_cast<float>(i), turn * spots[i - 1].turn};
  return spots;
}

std::vector<Spot> Grid(const Data& rule) {
  rule.AllowOnly({"count", "step"});
  // The height of 1 makes [4, 3] mean one level of 4 by 3.
  const Vec3 counts = GroundPoint(Required(rule, "count"), 1);
  const Vec3 step = GroundPoint(Required(rule, "step"));
  const int columns = CheckedCount(counts.x, rule);
  const int levels = CheckedCount(counts.y, rule);
  // The factor 1.0 makes the product a double, as an int could overflow. A count of 0 leaves no
  // spots, so the divisions below never meet a zero.
  std::vector<Spot> spots(CheckedCount(1.0 * columns * levels * CheckedCount(counts.z, rule), rule));
  for (int i = 0; i < std::ssize(spots); ++i) {
    // x runs fastest, then y, then z: with counts [2, 3], the spot at index 3 has column 1, level
    // 0 and row 1.
    spots[i].at = step * Vec3(i % columns, i / columns % levels, i / columns / levels);
  }
  return spots;
}

std::vector<Spot> Along(const Data& rule) {
  rule.AllowOnly({"points", "every", "side", "closed", "centred"});
  std::vector<Vec3> points;
  for (const Data& point : Required(rule, "points").Items()) points.push_back(GroundPoint(point));
  const bool closed = Option(rule, "closed", false) && !points.empty();
  if (closed) points.push_back(points.front());
  const float every = Required(rule, "every").AsFloat();
  if (every < 0.01f) rule.Fail("\"every\" is a distance above 0");

  std::vector<Spot> spots;
  float next = Option(rule, "centred", false) ? every / 2 : 0;  // from the start of the present leg
  for (size_t leg = 1; leg < points.size(); ++leg) {
    const Vec3 direction = Normalized(points[leg] - points[leg - 1]);
    const float length = Distance(points[leg], points[leg - 1]);
    // On legs of 4 with a distance of 2, the copy at 4 is left to the next leg and takes its
    // direction. The end of an open path has no next leg and keeps its copy; a closed path ends
    // where it began.
    const float slack =
        leg + 1 == points.size() && !closed ? 1e-3f : -1e-3f;  // a corner belongs to the next leg
    const Quat turn = Facing(direction);
    for (; next <= length + slack; next += every) {
      spots.push_back({points[leg - 1] + direction * next + turn * kRight * Option(rule, "side", 0.f), turn});
      CheckedCount(static_cast<double>(spots.size()), rule);
    }
    // The remainder carries over: after copies at 0, 2 and 4 on a leg of 5, the next leg starts at
    // 1.
    next -= length;
  }
  return spots;
}

std::vector<Spot> Each(const Data& rule) {
  std::vector<Spot> spots;
  for (const Data& item : rule.Items()) {
    Spot& spot = spots.emplace_back();
    if (!item.IsMap()) {
      spot.at = GroundPoint(item);
      continue;
    }
    if (item.Find("at")) spot.at = GroundPoint(item["at"]);
    spot.turn = Option(item, "turn", kNoRotation);
    spot.extra = item;
    // Left in, the position would be set by Apply and then added by Node, so [2, 0, 0] would end
    // at 4. A "scale" stays and replaces the child's own.
    spot.extra.Remove("at");
    spot.extra.Remove("turn");
  }
  return spots;
}

std::vector<Spot> Scatter(const Data& rule) {
  rule.AllowOnly({"count", "area", "seed", "spacing", "scale", "avoid"});
  const size_t count = CheckedCount(Required(rule, "count").AsDouble(), rule);
  const Vec2 half = FromData<Vec2>(Required(rule, "area")) / 2.f;
  const Vec2 scale = Option(rule, "scale", Vec2(1));
  const float spacing = Option(rule, "spacing", 0.f);
  const auto avoided = FromData<std::vector<Vec4>>(rule["avoid"]);
  RandomStream random(Option(rule, "seed", 1));

  std::vector<Spot> spots;
  // When the tries run out, fewer copies than asked for are returned.
  for (size_t tries = 0; spots.size() < count && tries < count * kScatterTries; ++tries) {
    const Vec3 at{random.Float(-half.x, half.x), 0, random.Float(-half.y, half.y)};
    const auto covers = [&](Vec4 box) {
      // The product is at most 0 between two edges, in whichever order they are given: for edges 1
      // and 3, x = 2 gives -1 and x = 4 gives 3.
      return (at.x - box[0]) * (at.x - box[2]) <= 0 && (at.z - box[1]) * (at.z - box[3]) <= 0;
    };
    const auto crowds = [&](const Spot& spot) { return Distance(spot.at, at) < spacing; };
    if (std::ranges::any_of(avoided, covers) || (spacing > 0 && std::ranges::any_of(spots, crowds))) continue;
    // The braces fix the order of the random draws from left to right; another order would change
    // the copies that a seed gives.
    spots.push_back(
        {at, AroundAxis(kUp, random.Float(0, 360)), random.Float(scale.x, scale.y), random.Int(0, 5040)});
  }
  return spots;
}

// A key added here must also go into kObjectKeys, or expansion takes it for a component.
const std::map<std::string_view, std::vector<Spot> (*)(const Data&)> kRepeats{
    {"repeat", Row}, {"grid", Grid}, {"along", Along}, {"each", Each}, {"scatter", Scatter}};

}  // namespace

bool IsRepeatKey(std::string_view key) { return kRepeats.contains(key); }

std::vector<Spot> SpotsOf(std::string_view key, const Data& rule) {
  std::vector<Spot> spots = kRepeats.at(key)(rule);
  if (key != "scatter") {
    for (int i = 0; i < std::ssize(spots); ++i) spots[i].pick = i;
  }
  return spots;
}

}  // namespace engine
