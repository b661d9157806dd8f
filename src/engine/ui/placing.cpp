/*
 * Converts anchors and padding between their content form and their fields. Text is looked up
 * among the stretched spans first and then read as an Align name, while numbers pass through one
 * reader that widens them to four sides. Writing gives four numbers in either case, so a name does
 * not survive a round trip.
 */
#include "engine/ui/placing.h"

#include "engine/core/core.h"

namespace engine {

ENUM(UiAxis, Horizontal, Vertical);
ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

namespace {

constexpr std::pair<std::string_view, Anchors> kStretchedAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

/// Left, bottom, right and top. One number serves all four, and two serve the axes.
Vec4 ReadSides(const Data& data) {
  if (data.IsList() && data.Items().size() == 4) return FromData<Vec4>(data);
  // [10, 20] becomes left 10, bottom 20, right 10, top 20. For anchors this makes both corners
  // equal, which is a point.
  const Vec2 both = FromData<Vec2>(data);
  return {both, both};
}

}  // namespace

Anchors Anchors::FromData(const Data& data) {
  if (!data.IsText()) {
    const Vec4 sides = ReadSides(data);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
  }
  for (const auto& [name, anchors] : kStretchedAnchors) {
    if (name == data.AsText()) return anchors;
  }
  return At(engine::FromData<Align>(data));
}

Data Anchors::ToData() const { return engine::ToData(Vec4(min, max)); }

Padding Padding::FromData(const Data& data) {
  const Vec4 sides = ReadSides(data);
  return {sides.x, sides.y, sides.z, sides.w};
}

Data Padding::ToData() const { return engine::ToData(Vec4(left, bottom, right, top)); }

}  // namespace engine
