#pragma once

#include "engine/core/component.h"

namespace engine {
class RigidBody;
}

namespace gameplay {

class RoadPoint;

/// A traffic car that follows a chain of road points, and drives straight on without one.
class AICar : public engine::Component {
 public:
  engine::Ref<RoadPoint> point;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::RigidBody> body_;
};

}  // namespace gameplay
