/*
 * Probes with a vertical ray for the ground and moves an object there, lifted by a small offset.
 * Two flags decide whether this happens on creation and on the first frame; it can also be asked
 * for directly.
 */
#include "gameplay/world/set_ground_position.h"

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rays.h"

namespace gameplay {

using engine::kUp;
using engine::Vec3;

COMPONENT(SetGroundPosition, engine::Component,
          FIELDS(groundLayer, groundDetectOffset, upOffset, setTOGroundInAwake, setTOGroundStart,
                 groundPosiiton),
          METHODS(SetTOGround));

void SetGroundPosition::OnCreated() {
  if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::OnFirstFrame() {
  if (setTOGroundStart) SetTOGround();
}

void SetGroundPosition::SetToGroundPosiiton(const engine::Ref<engine::Object>& target, float up) {
  target->SetActive(false);  // or the probe would find the target itself
  groundPosiiton = GetGroundPosition(target->Position()) + kUp * up;
  target->SetPosition(groundPosiiton);
  // Switched on even if it was inactive before the call.
  target->SetActive(true);
}

Vec3 SetGroundPosition::GetGroundPosition(Vec3 source) const {
  return GetGroundPosition(source, static_cast<float>(groundDetectOffset), groundLayer);
}

Vec3 SetGroundPosition::GetGroundPosition(Vec3 source, float reach, engine::LayerMask layers) {
  // From height 5 with a reach of 1 the ray runs from 6 down to 4, and a miss yields 4.
  for (const engine::RayHit& hit : engine::CastRayThrough(source + kUp * reach, -kUp, 2 * reach, layers)) {
    // A trigger counts as ground just when its name contains "Ground"; a solid collider counts
    // whatever its name.
    if (!hit.collider->trigger || hit.collider->object->name.find("Ground") != std::string::npos)
      return hit.point;
  }
  return source - kUp * reach;
}

}  // namespace gameplay
