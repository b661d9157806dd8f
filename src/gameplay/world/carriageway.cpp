/*
 * Answers whether a point lies on a stretch of road, and builds raised kerbs along both sides
 * wherever no other carriageway covers them. Middle turns the path into a rounded centre line on
 * first use and caches it with its bounds, so Covers works even on a carriageway whose own first
 * frame is still to come. OnFirstFrame walks each side, asks the others through Covers and gathers
 * the bare stretches into one mesh. Lines are kept in local space, and points pass between
 * carriageways in world space.
 */
#include "gameplay/world/carriageway.h"

#include <algorithm>
#include <memory>

#include "engine/core/core.h"
#include "engine/model/model.h"
#include "engine/model/path.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace gameplay {
namespace {

using engine::Vec3;

constexpr float kKerbWidth = 0.5f;   // beside the carriageway, as the road's painted edge is
constexpr int kRibbonSteps = 6;      // in a quarter turn, as a ribbon's corners are rounded
constexpr float kSample = 0.25f;     // metres between two looks at what covers a kerb
constexpr int kRefinements = 5;      // halvings of a sample at each end of a kerb
constexpr float kSamePlace = 1e-3f;  // metres
constexpr const char* kKerbColor = "#fbf8ef";

Vec3 RightOf(Vec3 heading) {
  const float level = std::hypot(heading.x, heading.z);
  // A heading along z gives +x. One with no level part has no right side, so it falls back to +x
  // instead of dividing by zero.
  return level > 0 ? Vec3{heading.z, 0, -heading.x} / level : Vec3{1, 0, 0};
}

/// The distance from a point to an open or closed line in the ground plane, or none beyond an open line's
/// ends.
std::optional<float> DistanceTo(const std::vector<Vec3>& line, bool closed, Vec3 point) {
  std::optional<float> nearest;
  const std::size_t count = line.size();
  // Four points make three segments when open and four when closed, the last joining point 3 to
  // point 0. Adding to i rather than subtracting from count keeps an empty line from wrapping
  // around.
  for (std::size_t i = 0; i + 1 < count + (closed ? 1 : 0); ++i) {
    const Vec3 a = line[i], b = line[(i + 1) % count];
    const Vec3 along = engine::Flat(b - a);
    const float length2 = engine::Dot(along, along);
    // Two points in the same place have no direction and would divide by zero below.
    if (length2 <= 0) continue;
    const float share = engine::Dot(engine::Flat(point - a), along) / length2;
    // The carriageway is cut square at the ends of an open road.
    if ((!closed && i == 0 && share < 0) || (!closed && i + 2 == count && share > 1)) continue;
    // Clamping measures to the nearer end of a segment, which fills the wedge on the outside of a
    // bend.
    const float distance = engine::Length(engine::Flat(point - (a + along * std::clamp(share, 0.f, 1.f))));
    nearest = std::min(nearest.value_or(distance), distance);
  }
  return nearest;
}

/// A line of points, and how far along it each lies.
struct Measured {
  std::vector<Vec3> points;
  // Runs parallel to points and never decreases: segments of 3 and 4 metres give 0, 3 and 7.
  std::vector<float> along;

  explicit Measured(std::vector<Vec3> line) : points(std::move(line)) {
    along.push_back(0);
    for (std::size_t i = 1; i < points.size(); ++i)
      along.push_back(along.back() + engine::Length(points[i] - points[i - 1]));
  }
  float Length() const { return along.back(); }

  Vec3 At(float distance) const {
    // Needs at least two points. The clamp keeps both i - 1 and i valid, even at the very end.
    // With 0, 3 and 7, a distance of 5 finds i = 2 and lands halfway along the second segment.
    const std::size_t i = std::clamp<std::size_t>(
        std::upper_bound(along.begin(), along.end(), distance) - along.begin(), 1, points.size() - 1);
    const float length = along[i] - along[i - 1];
    return length > 0 ? glm::mix(points[i - 1], points[i], (distance - along[i - 1]) / length) : points[i];
  }

  /// The points between two distances.
  std::vector<Vec3> Stretch(float from, float to) const {
    std::vector<Vec3> stretch{At(from)};
    const auto add = [&](Vec3 point) {
      // Drops a point that nearly coincides with the one before it, as when a cut falls right on a
      // corner.
      if (engine::Length(point - stretch.back()) > kSamePlace) stretch.push_back(point);
    };
    for (std::size_t i = 0; i < points.size(); ++i)
      if (along[i] > from && along[i] < to) add(points[i]);
    add(At(to));
    return stretch;
  }
};

}  // namespace

COMPONENT(Carriageway, engine::Component, FIELDS(path, size, width, round, closed, kerbs, kerbHeight));

const std::vector<Vec3>& Carriageway::Middle() const {
  // The line is built once, so later changes to path, width, round or closed don't reach it. A
  // path of fewer than two points yields an empty line, which callers have to expect.
  if (!middle_.empty() || path.size() < 2) return middle_;
  engine::model::Path spine{{}, closed};
  for (const engine::Vec2& point : path)
    spine.points.push_back({.at = {point.x, 0, point.y}, .rounding = round});
  for (const auto& point : spine.Distinct().Rounded(kRibbonSteps).points) middle_.push_back(point.at);
  low_ = high_ = middle_.front();
  for (const Vec3& point : middle_) {
    low_ = glm::min(low_, point);
    high_ = glm::max(high_, point);
  }
  // Widened by half the width, the box holds all the asphalt and lets Covers turn down distant
  // points cheaply. The large margin in height keeps y from deciding in ordinary scenes.
  low_ -= Vec3(width / 2, 1e3f, width / 2);
  high_ += Vec3(width / 2, 1e3f, width / 2);
  return middle_;
}

bool Carriageway::Covers(Vec3 point) const {
  const Vec3 local = object->ToLocal(point);
  // Without a path the carriageway is a rectangle around its origin, with size.y measured along z.
  if (path.empty()) return std::abs(local.x) <= size.x / 2 && std::abs(local.z) <= size.y / 2;
  const std::vector<Vec3>& middle = Middle();
  if (middle.empty() || glm::any(glm::lessThan(local, low_)) || glm::any(glm::greaterThan(local, high_)))
    return false;
  const auto distance = DistanceTo(middle, closed, local);
  return distance && *distance <= width / 2;
}

void Carriageway::OnFirstFrame() {
  const std::vector<Vec3>& middle = Middle();
  // A rectangle has no middle line, so it gets no kerbs but can still hide those of others.
  if (!kerbs || middle.size() < 2) return;
  std::vector<engine::Ref<Carriageway>> others = engine::FindAllByType<Carriageway>();
  std::erase_if(others, [&](const auto& other) { return other == this; });
  const auto covered = [&](Vec3 local) {
    const Vec3 world = object->ToWorld(local);
    return std::ranges::any_of(others, [&](const auto& other) { return other->Covers(world); });
  };

  engine::Data parts = engine::Data::List();
  for (const float side : {-1.f, 1.f}) {
    // The kerb's own middle, mitred at the corners as a ribbon is.
    std::vector<Vec3> line;
    const std::size_t count = middle.size();
    // A closed line visits its first point again at the end, so the kerb meets itself: four points
    // take five steps.
    for (std::size_t step = 0; step < (closed ? count + 1 : count); ++step) {
      const std::size_t i = step % count;
      // At either end of an open line only one segment exists, and it serves as both arriving and
      // leaving.
      const Vec3 arriving =
          i == 0 && !closed ? middle[1] - middle[0] : middle[i] - middle[(i + count - 1) % count];
      const Vec3 leaving =
          i + 1 == count && !closed ? middle[i] - middle[i - 1] : middle[(i + 1) % count] - middle[i];
      const Vec3 right = engine::model::Mitre(RightOf(arriving), RightOf(leaving));
      // For a width of 6 the kerb's middle runs 3.25 from the centre on a straight, so its inner
      // edge meets the asphalt at 3.
      line.push_back(middle[i] + right * (side * (width / 2 + kKerbWidth / 2)));
    }
    const Measured kerb(std::move(line));
    const float length = kerb.Length();

    // Walks the kerb, and finds each end of the stretches that no other asphalt covers to within a
    // centimetre.
    const auto coveredAt = [&](float along) { return covered(kerb.At(along)); };
    // Halves the gap between a bare and a covered place, which may lie in either order along the
    // kerb. Five halvings of 0.25 m leave under 8 mm, and returning the bare side keeps the kerb
    // off the other asphalt.
    const auto edge = [&](float bare, float hidden) {
      for (int i = 0; i < kRefinements; ++i) {
        const float half = (bare + hidden) / 2;
        (coveredAt(half) ? hidden : bare) = half;
      }
      return bare;
    };
    std::optional<float> start;
    float last = 0;
    // The last step is cut short to land exactly on the end: a kerb of 0.6 m is sampled at 0,
    // 0.25, 0.5 and 0.6.
    for (float along = 0;; along = std::min(along + kSample, length)) {
      const bool hidden = coveredAt(along);
      // A kerb that is bare from its very beginning has no covered sample before it to search
      // towards.
      if (!hidden && !start) start = along > 0 ? edge(along, last) : along;
      if (start && (hidden || along >= length)) {
        // When covered asphalt ends the stretch, the previous sample was still bare, so the edge
        // lies between the two.
        const float end = hidden ? edge(last, along) : length;
        // A piece no longer than the kerb is wide is left out.
        if (end - *start > kKerbWidth) {
          engine::Data points = engine::Data::List();
          for (const Vec3& point : kerb.Stretch(*start, end)) points.Add(engine::ToData(point));
          engine::Data part = engine::Data::Map();
          part.Set("ribbon", std::move(points));
          part.Set("width", kKerbWidth);
          part.Set("height", kerbHeight);
          part.Set("color", kKerbColor);
          parts.Add(std::move(part));
        }
        // Clearing the start lets one side carry several separate stretches.
        start.reset();
      }
      last = along;
      // Leaving only here, after the last sample was handled, closes a stretch that reaches the
      // end.
      if (along >= length) break;
    }
  }
  // With both sides fully covered, no renderer or collider is added.
  if (parts.Items().empty()) return;

  engine::Data model = engine::Data::Map();
  model.Set("parts", std::move(parts));
  const auto mesh = std::make_shared<engine::Mesh>(engine::BuildModel(model));
  object->GetOrAdd<engine::MeshRenderer>()->mesh = mesh;
  // The collider takes the same mesh as the renderer, so wheels meet the kerb where it is drawn.
  object->GetOrAdd<engine::MeshCollider>()->SetMesh(mesh);
}

}  // namespace gameplay
