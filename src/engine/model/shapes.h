#pragma once

#include <cstdint>

#include "engine/model/path.h"
#include "engine/model/polygon.h"
#include "engine/model/solid.h"

namespace engine::model {

Solid Box(Vec3 low, Vec3 high, float bevel);

/// One face in the xy plane, looking along +z.
Solid Panel(const Polygon& polygon);

/// A polygon in the xy plane, drawn out between two depths along z.
Solid Extrusion(const Polygon& polygon, float from, float to, float bevel);

/// A profile of (radius, z) points turned about the z axis through `arc` radians.
Solid Lathe(const Outline& profile, int sides, float arc);

/// A ball of radius 1 whose points are moved in and out by up to `roughness`.
Solid Lump(int detail, float roughness, std::uint32_t seed);

Solid Tube(const Path& spine, int sides, bool roundCaps);

struct RibbonStyle {
  float width = 1;
  float offset = 0;  // to the right of the path
  float height = 0;
  float dash = 0;  // length of each dash; 0 for an unbroken ribbon
  float gap = 0;
};
Solid Ribbon(const Path& path, const RibbonStyle& style);

/// A number from -1 to 1 that depends only on the place and the seed.
float Noise(Vec3 at, std::uint32_t seed);

}  // namespace engine::model
