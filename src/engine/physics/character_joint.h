#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/physics/solver/geometry.h"

namespace engine::solver {
class BallJoint;
class Body;
}  // namespace engine::solver

namespace engine {

class RigidBody;

/// Hangs its object's body on another by a ball joint, as a trailer hangs on its hitch. The two bodies pass
/// through each other, and this one comes along when the other is teleported.
class CharacterJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;  // from code, use Connect
  Vec3 anchor{0};                // in its own object's space
  Vec3 limits{20, 80, 6};        // degrees of pitch, yaw and roll either way

  CharacterJoint();
  ~CharacterJoint() override;

  /// The joint takes its anchors from where the two objects now stand. An empty body lets go.
  void Connect(Ref<RigidBody> body);

 private:
  /// One end of the joint.
  struct Socket {
    std::shared_ptr<solver::Body> body;
    Vec3 center{0};  // the body's centre of mass when the joint was made
    Pose pose;

    bool Fits(const RigidBody& owner) const;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;

  void TakeAnchors();
  void Couple(RigidBody& body);
  void Release();
  void FollowTeleport();

  Socket own_;
  Socket other_;
  std::unique_ptr<solver::BallJoint> joint_;
  Ref<RigidBody> loaded_;  // the body that counts this one's mass
  float load_ = 0;
};

}  // namespace engine
