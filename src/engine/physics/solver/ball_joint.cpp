/*
 * Registers a Bullet constraint between two bodies and takes it out again before it is freed, so
 * the dynamics and both bodies must outlive the joint.
 */
#include "engine/physics/solver/ball_joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solver/body.h"
#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/dynamics.h"

namespace engine::solver {
namespace {

constexpr int kIterations = 20;

// Bullet measures a constraint's frame from the centre of mass, not from the body's origin.
btTransform AboutCenter(const Body& body, const Pose& socket) {
  return ToBullet(Pose{socket.position - body.LocalCenter(), socket.rotation});
}

}  // namespace

BallJoint::BallJoint(Dynamics& dynamics, Body& body, const Pose& socket, Body& other, const Pose& otherSocket,
                     Vec3 limits)
    : dynamics_(dynamics) {
  // The middle axis of the order must stay within a quarter turn, so it is the pitch.
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
      other.Native(), body.Native(), AboutCenter(other, otherSocket), AboutCenter(body, socket), RO_ZXY);
  // Linear limits stay at Bullet's default of zero, which is what pins the sockets together.
  joint->setAngularLowerLimit(ToBullet(-glm::radians(limits)));
  joint->setAngularUpperLimit(ToBullet(glm::radians(limits)));
  joint->setOverrideNumSolverIterations(kIterations);
  native_ = std::move(joint);
  dynamics_.Add(*native_);
}

BallJoint::~BallJoint() { dynamics_.Remove(*native_); }

}  // namespace engine::solver
