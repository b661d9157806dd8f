/*
 * Joins two waypoint chains where they touch: the open end takes over the met point's `next` and
 * destroys that point's object.
 */
#include "gameplay/world/road_point.h"

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace gameplay {

COMPONENT(RoadPoint, engine::Component, FIELDS(next));

void RoadPoint::OnEntered(engine::Collider& other) {
  const engine::Ref<RoadPoint> met = other.Get<RoadPoint>();
  if (next || !met) return;
  next = met->next;
  met->object->Destroy();
}

}  // namespace gameplay
