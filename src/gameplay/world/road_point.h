#pragma once

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace gameplay {

/// A link in a chain of waypoints. It removes itself on its first frame, so a route is saved inactive.
class RoadPoint : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<RoadPoint> next;

 private:
  void OnFirstFrame() override { object->Destroy(); }
  /// The end of one tile's chain takes the place of the start of the next.
  void OnEntered(engine::Collider& other) override;
};

}  // namespace gameplay
