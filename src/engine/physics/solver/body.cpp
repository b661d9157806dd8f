/*
 * Keeps a Bullet rigid body in line with a plan of fixtures, mass and freedoms. Bullet places a
 * body by its centre of mass while callers see its origin, so poses are shifted by `center_` on
 * the way in and out. A new plan or a new body to ignore takes it out of the dynamics and adds it
 * again. During a step the dynamics calls ReadPose on the bodies that moved, which also advances
 * the count that BeginsTouching measures gaps by.
 */
#include "engine/physics/solver/body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/dynamics.h"
#include "engine/physics/solver/shape.h"

namespace engine::solver {
namespace {

constexpr float kSleepSpeed = 0.05f;
constexpr float kSleepSpin = 0.05f;
constexpr std::uint32_t kStepsToPart = 10;  // a shorter gap in a contact is chatter, not a new impact

// Weighs each fixture by the volume of its bounding box, not its true volume: volumes of 1 at x =
// 0 and 3 at x = 4 give x = 3. Without any volume the result is the origin.
Vec3 Middle(const std::vector<Fixture>& fixtures) {
  Vec3 moment{0};
  float volume = 0;
  for (const Fixture& fixture : fixtures) {
    const Extent extent = fixture.shape->ExtentAt({});
    const Vec3 size = extent.max - extent.min;
    moment += fixture.pose.ToWorld((extent.min + extent.max) / 2.f) * (size.x * size.y * size.z);
    volume += size.x * size.y * size.z;
  }
  return volume > 0 ? moment / volume : Vec3(0);
}

Vec3 CenterOf(const BodyPlan& plan) {
  // With its centre on the fixture, an unturned one passes SitsAt and needs no compound. This wins
  // over a given `centerOfMass`.
  if (plan.fixtures.size() == 1 && plan.mass == 0) return plan.fixtures[0].pose.position;
  return plan.centerOfMass.value_or(Middle(plan.fixtures));
}

bool SitsAt(const Fixture& fixture, Vec3 center) {
  // A quaternion and its negative are the same turn, so w near -1 passes too.
  return glm::distance(fixture.pose.position, center) < 1e-4f &&
         std::abs(fixture.pose.rotation.w) > 1 - 1e-7f;
}

/// Lets the solver's filters read a shape's layers.
void Label(btCollisionShape& shape, std::uint32_t layers, std::uint32_t meets) {
  shape.setUserIndex(static_cast<int>(layers));
  shape.setUserIndex2(static_cast<int>(meets));
}

}  // namespace

Body::Body(Dynamics& dynamics, BodyPlan plan, const Pose& pose)
    : dynamics_(dynamics),
      id_(dynamics.NextId()),
      pose_(pose),
      before_(pose),
      body_(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {
  body_->setUserPointer(this);
  // Otherwise adding the body to the world would replace the gravity from SetGravity.
  body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  Rebuild(std::move(plan));
}

Body::~Body() { dynamics_.Remove(*this); }

void Body::Rebuild(BodyPlan plan) {
  // Must come before the plan changes, because Remove asks IsDynamic how the body was added. It
  // does nothing on the first build.
  dynamics_.Remove(*this);
  plan_ = std::move(plan);
  center_ = CenterOf(plan_);
  btCollisionShape& shape = Assemble();
  btVector3 inertia(plan_.mass, plan_.mass, plan_.mass);
  if (IsDynamic() && !plan_.fixtures.empty()) shape.calculateLocalInertia(plan_.mass, inertia);
  body_->setCollisionShape(&shape);
  body_->setMassProps(plan_.mass, inertia);
  body_->setLinearFactor(ToBullet(plan_.linearFreedom));
  body_->setAngularFactor(ToBullet(plan_.angularFreedom));
  body_->setCenterOfMassTransform(ToBullet(Pose{Center(), pose_.rotation}));
  // Not idle: this clears the motion on axes that the new plan freezes, and all of it if the mass
  // is now 0.
  SetVelocity(Velocity());
  SetSpin(Spin());
  dynamics_.Add(*this);
}

btCollisionShape& Body::Assemble() {
  compound_.reset();
  for (const Fixture& fixture : plan_.fixtures) Label(fixture.shape->Native(), fixture.layer, fixture.meets);
  if (plan_.fixtures.size() == 1 && SitsAt(plan_.fixtures[0], center_))
    return plan_.fixtures[0].shape->Native();

  compound_ = std::make_unique<btCompoundShape>(false);
  // The compound carries the union of its pieces' bits, so a pair goes ahead if some piece may
  // collide. The labels on the pieces then decide for each one.
  std::uint32_t layers = 0;
  std::uint32_t meets = 0;
  // Keep the fixtures' order: the dynamics uses a contact's child index to look up its fixture.
  for (const Fixture& fixture : plan_.fixtures) {
    compound_->addChildShape(ToBullet(Pose{fixture.pose.position - center_, fixture.pose.rotation}),
                             &fixture.shape->Native());
    layers |= fixture.layer;
    meets |= fixture.meets;
  }
  Label(*compound_, layers, meets);
  return *compound_;
}

void Body::PassThrough(const Body* other) {
  // Ids start at 1, so 0 matches no body.
  const std::uint32_t id = other ? other->id_ : 0;
  if (id == ignoredId_) return;
  dynamics_.Remove(*this);
  ignoredId_ = id;
  dynamics_.Add(*this);
}

bool Body::IsAwake() const { return body_->isActive(); }

void Body::Wake() { body_->activate(); }

void Body::Teleport(const Pose& pose, const Pose& before) {
  before_ = before;
  pose_ = pose;
  body_->setCenterOfMassTransform(ToBullet(Pose{Center(), pose_.rotation}));
  dynamics_.Moved(*this);
}

void Body::Nudge(Vec3 offset) {
  nudged_ += offset;
  Teleport({pose_.position + offset, pose_.rotation}, before_);
}

void Body::ReadPose() {
  // Takes the nudges back out, so they count as motion of this step: from x = 1, a nudge of 0.5
  // and a step to 1.6 leave 1 here, not 1.5.
  before_ = {pose_.position - std::exchange(nudged_, Vec3(0)), pose_.rotation};
  pose_ = FromBullet(body_->getWorldTransform());
  // Uses the new rotation, so it has to follow the line above.
  pose_.position -= pose_.rotation * center_;
  ++stepsAwake_;
}

Vec3 Body::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

Vec3 Body::VelocityAt(Vec3 point) const { return Velocity() + glm::cross(Spin(), point - Center()); }

Vec3 Body::Spin() const { return FromBullet(body_->getAngularVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
  body_->setLinearVelocity(ToBullet(IsDynamic() ? velocity * plan_.linearFreedom : Vec3(0)));
}

void Body::SetSpin(Vec3 spin) {
  body_->setAngularVelocity(ToBullet(IsDynamic() ? spin * plan_.angularFreedom : Vec3(0)));
}

// Bullet takes the share of the speed that is lost in a second.
void Body::SetDrag(float linear, float angular) {
  // A drag of 1 gives 1 - 1/e, so about 63% of the speed goes in a second.
  body_->setDamping(1 - std::exp(-linear), 1 - std::exp(-angular));
}

void Body::SetGravity(Vec3 acceleration) { body_->setGravity(ToBullet(acceleration)); }

void Body::Push(Vec3 force, Vec3 point) { body_->applyForce(ToBullet(force), ToBullet(point - Center())); }

void Body::Twist(Vec3 torque) { body_->applyTorque(ToBullet(torque)); }

void Body::Jerk(Vec3 impulse) { body_->applyTorqueImpulse(ToBullet(impulse)); }

Vec3 Body::TorqueFor(Vec3 acceleration) const {
  // The inertia is held per body axis, so the product is taken in body space and turned back.
  const Vec3 local = glm::conjugate(pose_.rotation) * acceleration;
  return pose_.rotation * (local * FromBullet(body_->getLocalInertia()));
}

bool Body::BeginsTouching(const Body& other) {
  // A touch at step 100 is still known at 110 but forgotten at 111. Steps asleep don't count, so a
  // resting contact doesn't age.
  std::erase_if(touches_, [&](const Touch& touch) { return stepsAwake_ - touch.lastStep > kStepsToPart; });
  const auto known = std::ranges::find(touches_, other.id_, &Touch::other);
  if (known != touches_.end()) {
    known->lastStep = stepsAwake_;
    return false;
  }
  touches_.push_back({other.id_, stepsAwake_});
  return true;
}

}  // namespace engine::solver
