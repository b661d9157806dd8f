#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace engine {

/// Where a ray met a collider.
struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
};

constexpr float kFarthestRay = 10000;

// Rays hit triggers too, and skip a collider that they start in. A direction may have any length.

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach = kFarthestRay,
                              LayerMask layers = LayerMask::All());
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float reach = kFarthestRay,
                                   LayerMask layers = LayerMask::All());
/// The hit nearest to `from`.
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

}  // namespace engine
