/*
 * Keeps a ball joint in the solver between this object's body and `connectedBody`. Anchors are
 * taken in each object's own space on enabling or connecting; the physics step makes the joint
 * from them, and makes it again when a solver body or its centre of mass has changed. While
 * joined, the other body counts this one's mass in `towedMass_` until Release takes it off.
 */
#include "engine/physics/character_joint.h"

#include "engine/core/core.h"
#include "engine/physics/object_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/ball_joint.h"

namespace engine {
namespace {

constexpr float kTornGap = 1;  // no pull opens the joint this far, so one side must have been teleported

}  // namespace

COMPONENT(CharacterJoint, Component, FIELDS(connectedBody, anchor, limits));

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() = default;

bool CharacterJoint::Socket::Fits(const RigidBody& owner) const {
  return body == owner.solved_ && center == body->LocalCenter();
}

void CharacterJoint::Connect(Ref<RigidBody> body) {
  connectedBody = std::move(body);
  Release();
  TakeAnchors();
}

void CharacterJoint::OnEnabled() { TakeAnchors(); }

void CharacterJoint::OnDisabled() { Release(); }

void CharacterJoint::OnPhysicsStep() {
  Physics().CatchUp();
  RigidBody* body = object->Find<RigidBody>();
  if (!body || !body->solved_ || !connectedBody || !connectedBody->solved_) return Release();
  if (!joint_ || !own_.Fits(*body) || !other_.Fits(*connectedBody)) Couple(*body);
  FollowTeleport();
}

void CharacterJoint::TakeAnchors() {
  if (!connectedBody) return;
  const Pose pivot{object->ToWorld(anchor), object->Rotation()};
  own_.pose = PoseOf(*object).ToLocal(pivot);
  other_.pose = PoseOf(*connectedBody->object).ToLocal(pivot);
}

void CharacterJoint::Couple(RigidBody& body) {
  Release();
  own_ = {body.solved_, body.solved_->LocalCenter(), own_.pose};
  other_ = {connectedBody->solved_, connectedBody->solved_->LocalCenter(), other_.pose};
  joint_ = std::make_unique<solver::BallJoint>(Physics().dynamics, *own_.body, own_.pose, *other_.body,
                                               other_.pose, limits);
  loaded_ = connectedBody;
  // Remembered, so that Release subtracts the same amount even if the mass has changed since.
  load_ = body.mass;
  loaded_->towedMass_ += load_;
}

void CharacterJoint::Release() {
  // The joint goes before the bodies, as it was made from references to them.
  joint_.reset();
  own_.body.reset();
  other_.body.reset();
  if (loaded_) loaded_->towedMass_ -= load_;
  loaded_ = nullptr;
}

void CharacterJoint::FollowTeleport() {
  const Pose pivot = other_.body->GetPose().ToWorld(other_.pose);
  if (Distance(pivot.position, own_.body->GetPose().ToWorld(own_.pose.position)) < kTornGap) return;
  // The inverse of the own anchor, placed at the other's pivot, gives the pose in which both
  // anchors coincide.
  const Pose inLine = pivot.ToWorld(own_.pose.ToLocal(Pose{}));
  object->SetPose(inLine.position, inLine.rotation);
  // Taking over the other's velocity leaves the joint no sudden difference to pull against.
  own_.body->SetVelocity(other_.body->Velocity());
  own_.body->SetSpin(Vec3(0));
}

}  // namespace engine
