/*
 * Checks and normalises a ray, brings physics up to date, then lets the index find the hits. The
 * single-hit forms take the first of that sorted list.
 */
#include "engine/physics/rays.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {

std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
  const float length = glm::length(direction);
  // Written as a negation so that NaN is turned away too. CastLine between two equal points ends
  // here, with no hit.
  if (!(length > 0 && reach > 0)) return {};
  PhysicsWorld& physics = Physics();
  physics.CatchUp();
  // With a direction of unit length, reach and hit distances are in world units.
  return physics.index.CastAll({origin, direction / length, std::min(reach, kFarthestRay)}, layers);
}

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
  const std::vector<RayHit> hits = CastRayThrough(origin, direction, reach, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers) {
  return CastRay(from, to - from, glm::distance(from, to), layers);
}

}  // namespace engine
