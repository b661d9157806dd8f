/*
 * Snaps an object onto terrain by casting rays from its own position, and leaves it where it is,
 * with an error logged, if neither ray hits within reach.
 */
#include "gameplay/world/on_terrain.h"

#include "engine/core/core.h"
#include "engine/physics/rays.h"

namespace gameplay {

COMPONENT(OnTerrain, engine::Component, FIELDS(layer), METHODS(setOnTerrain));

void PutOnTerrain(engine::Object& object, engine::LayerMask terrain) {
  constexpr float kReach = 100;
  constexpr float kClearance = 0.5f;
  // Down is tried first, so the ray upwards counts only for an object with no terrain below it. A
  // hit at height 12 puts the object at 12.5.
  for (const engine::Vec3& direction : {-engine::kUp, engine::kUp}) {
    if (const auto hit = engine::CastRay(object.Position(), direction, kReach, terrain)) {
      return object.SetPosition(hit->point + engine::kUp * kClearance);
    }
  }
  engine::LogError("生成物体错误！！！");
}

}  // namespace gameplay
