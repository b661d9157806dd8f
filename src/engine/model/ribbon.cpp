#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model/shapes.h"

namespace engine::model {
namespace {

/// A line across a ribbon.
struct Rung {
  Vec3 left, right;
  float along;  // metres from the start of the path
};

Vec3 RightOf(Vec3 heading) {
  const float level = std::hypot(heading.x, heading.z);
  return level > 0 ? Vec3{heading.z, 0, -heading.x} / level : Vec3{1, 0, 0};
}

std::vector<Rung> Rungs(const Path& path, const RibbonStyle& style) {
  const std::size_t count = path.points.size();
  std::vector<Rung> rungs;
  float along = 0;
  for (std::size_t step = 0; step < (path.closed ? count + 1 : count); ++step) {
    const std::size_t i = step % count;
    const Vec3 at = path.points[i].at;
    const Vec3 right = Mitre(RightOf(path.Arriving(i)), RightOf(path.Leaving(i)));
    if (step > 0) along += glm::distance(path.points[step - 1].at, at);
    rungs.push_back({at + right * (style.offset - style.width / 2),
                     at + right * (style.offset + style.width / 2), along});
  }
  return rungs;
}

/// The piece of a ribbon between two distances along it.
std::vector<Rung> Stretch(const std::vector<Rung>& rungs, float from, float to) {
  std::vector<Rung> stretch;
  for (std::size_t i = 1; i < rungs.size(); ++i) {
    const Rung& a = rungs[i - 1];
    const Rung& b = rungs[i];
    if (b.along <= from || a.along >= to) continue;
    const auto rungAt = [&](float along) {
      const float share = (along - a.along) / (b.along - a.along);
      return Rung{glm::mix(a.left, b.left, share), glm::mix(a.right, b.right, share), along};
    };
    if (stretch.empty()) stretch.push_back(rungAt(from));
    stretch.push_back(rungAt(std::min(to, b.along)));
  }
  return stretch;
}

void AddStrip(Solid& solid, const std::vector<Rung>& rungs, const RibbonStyle& style) {
  // Each section runs up the left side, over the top and down the right; a flat one has sides of no height.
  using Section = std::array<Solid::Corner, 4>;
  const auto sectionAt = [&](const Rung& rung) {
    const Vec3 up{0, style.height, 0};
    const float v = rung.along / style.width;
    return Section{
        {{rung.left, {0, v}}, {rung.left + up, {0, v}}, {rung.right + up, {1, v}}, {rung.right, {1, v}}}};
  };
  for (std::size_t i = 1; i < rungs.size(); ++i) {
    const Section a = sectionAt(rungs[i - 1]);
    const Section b = sectionAt(rungs[i]);
    for (std::size_t side = 0; side < 3; ++side)
      solid.AddFace(Section{a[side], b[side], b[side + 1], a[side + 1]});
  }
  Section end = sectionAt(rungs.back());
  std::ranges::reverse(end);
  solid.AddFace(sectionAt(rungs.front()));
  solid.AddFace(end);
}

}  // namespace

Solid Ribbon(const Path& path, const RibbonStyle& style) {
  const std::vector<Rung> rungs = Rungs(path, style);
  Solid solid;
  solid.hasUvs = true;
  if (style.dash <= 0) {
    AddStrip(solid, rungs, style);
    return solid;
  }
  // Counted rather than summed, so that rounding cannot leave a far dash where it was.
  for (int dash = 0;; ++dash) {
    const float from = static_cast<float>(dash) * (style.dash + style.gap);
    if (!(from < rungs.back().along)) break;
    AddStrip(solid, Stretch(rungs, from, from + style.dash), style);
  }
  return solid;
}

}  // namespace engine::model
