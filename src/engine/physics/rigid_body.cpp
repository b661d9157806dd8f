/*
 * Links an object to a solver body: a free body moves its object, and a kinematic one follows it.
 * Setters and moves mark the body stale, and CatchUp then rebuilds the solver's body if needed,
 * takes over a changed object pose and places the colliders. shown_ remembers the pose last given
 * to the object, which is how a move from outside is told apart from physics' own. Calls that push
 * or steer go through Solved, so that pending changes reach the solver first.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/object_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/wheel_model.h"

namespace engine {
namespace {

// The least mass of a free body. Plan gives a kinematic one 0, so a free body must stay above
// that.
constexpr float kLightest = 0.001f;

bool ActsAtOnce(PushMode mode) { return mode == PushMode::Impulse || mode == PushMode::VelocityChange; }

bool IgnoresMass(PushMode mode) { return mode == PushMode::Acceleration || mode == PushMode::VelocityChange; }

}  // namespace

COMPONENT(RigidBody, Component,
          FIELDS(mass, drag, angularDrag, gravity, kinematic, centerOfMass, freezePosition, freezeRotation),
          METHODS(SetKinematic));

RigidBody* RigidBody::Above(const Object& object) {
  for (const Object* holder = &object; holder; holder = holder->ParentPointer()) {
    RigidBody* body = holder->Find<RigidBody>();
    // solved_ exists only while the body is enabled, so a disabled one is passed over and the
    // search goes on upwards.
    if (body && body->solved_) return body;
  }
  return nullptr;
}

void RigidBody::SetKinematic(bool value) {
  if (std::exchange(kinematic, value) != value) Rebuild();
}

void RigidBody::SetGravity(bool value) {
  if (std::exchange(gravity, value) != value) Rebuild();
}

void RigidBody::SetDrag(float value) {
  drag = value;
  // Drag needs no rebuild. If disabled, the fields are kept and CatchUp applies them later.
  if (solved_) solved_->SetDrag(drag, angularDrag);
}

void RigidBody::SetCenterOfMass(Vec3 value) {
  centerOfMass = value;
  Rebuild();
}

Vec3 RigidBody::Velocity() const { return IsFree() ? solved_->Velocity() : Vec3(0); }

Vec3 RigidBody::LocalVelocity() const {
  // The conjugate of a unit rotation is its inverse, so this turns world axes into the body's own.
  return IsFree() ? glm::conjugate(solved_->GetPose().rotation) * Velocity() : Vec3(0);
}

Vec3 RigidBody::AngularVelocity() const { return IsFree() ? solved_->Spin() : Vec3(0); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!IsFree()) return;
  Solved().SetVelocity(velocity);
  // Setting zero does not wake a sleeping body, so code may do it every frame and let the body
  // rest.
  if (velocity != Vec3(0)) solved_->Wake();
}

void RigidBody::AddForce(Vec3 amount, PushMode mode) {
  if (!IsFree() || amount == Vec3(0)) return;
  solver::Body& body = Solved();
  // The change is per unit of mass. With a mass of 2, an Impulse of 10 adds 5 to the velocity, a
  // Force of 10 is multiplied back to a push of 10, and an Acceleration of 10 becomes a push of
  // 20.
  const Vec3 change = IgnoresMass(mode) ? amount : amount / mass;
  if (ActsAtOnce(mode)) return SetVelocity(Velocity() + change);
  body.Push(change * mass, body.Center());
  body.Wake();
}

void RigidBody::AddTorque(Vec3 amount, PushMode mode) {
  if (!IsFree() || amount == Vec3(0)) return;
  solver::Body& body = Solved();
  // The modes that ignore mass give a turning rate, which the body converts to the torque that it
  // needs.
  const Vec3 torque = IgnoresMass(mode) ? body.TorqueFor(amount) : amount;
  if (ActsAtOnce(mode)) {
    body.Jerk(torque);
  } else {
    body.Twist(torque);
  }
  body.Wake();
}

void RigidBody::MoveBy(Vec3 offset) {
  if (!IsFree()) return object->SetPosition(object->Position() + offset);
  Solved().Nudge(offset);
}

bool RigidBody::IsAsleep() const { return IsFree() && !solved_->IsAwake(); }

void RigidBody::OnEnabled() {
  object->Watch(this);
  shown_ = PoseOf(*object);
  // Starts with an empty plan. The fixtures follow in CatchUp, once the colliders have joined.
  solved_ = std::make_shared<solver::Body>(Physics().dynamics, solver::BodyPlan{}, shown_);
  solved_->owner = this;
  Rebuild();
  // Colliders below may have stood alone or belonged to a body higher up, and will now find this
  // one.
  RevisitColliders();
}

void RigidBody::OnDisabled() {
  object->Unwatch(this);
  // Marked stale first, so that they look for another body when they next catch up. They are then
  // detached at once, as this one is going away; each Join(nullptr) removes an entry from
  // colliders_ through Detach, which ends the loop.
  RevisitColliders();
  while (!colliders_.empty()) colliders_.back()->Join(nullptr);
  // Joints and wheels may still hold the solver's body, so it is emptied as well as released.
  solved_->Rebuild({});
  solved_->owner = nullptr;
  solved_.reset();
}

void RigidBody::OnMoved(Change) {
  // A kinematic body goes along with the object that carries it. A free one keeps its own pose, so
  // when physics has moved its object, the object is put back.
  if (kinematic || !Physics().IsPosing()) return MarkStale();
  Physics().KeepPose(*this);
}

solver::Body& RigidBody::Solved() {
  Physics().CatchUp();
  return *solved_;
}

void RigidBody::Attach(Collider& collider) {
  colliders_.push_back(&collider);
  Rebuild();
}

void RigidBody::Detach(Collider& collider) {
  std::erase(colliders_, &collider);
  Rebuild();
}

void RigidBody::RevisitColliders() {
  for (const auto& collider : object->GetAllInChildren<Collider>()) collider->MarkStale();
}

void RigidBody::MarkStale() {
  if (solved_ && !std::exchange(stale_, true)) Physics().Revisit(*this);
}

void RigidBody::Rebuild() {
  rebuild_ = true;
  MarkStale();
}

void RigidBody::CatchUp() {
  stale_ = false;
  if (!solved_) return;
  if (std::exchange(rebuild_, false)) {
    // A free body's object may be shown short of where the body is. Once kinematic, the object
    // leads, so the body first goes to the shown pose; FollowObject would see no difference and
    // leave the two apart. This must come before the rebuild, which ends the dynamic state being
    // tested.
    if (kinematic && solved_->IsDynamic()) solved_->Teleport(shown_, shown_);
    solved_->Rebuild(Plan());
    solved_->SetDrag(drag, angularDrag);
    solved_->SetGravity({0, gravity ? -kGravity : 0, 0});
  }
  // A kinematic body that rides on another would otherwise push its carrier along for ever.
  const RigidBody* carrier = kinematic && object->Parent() ? Above(*object->Parent()) : nullptr;
  solved_->PassThrough(carrier ? carrier->solved_.get() : nullptr);
  FollowObject();
  ListenForMoves();
  PlaceColliders();
}

// The object of a free body lags behind it, so only the half of the pose that was set is taken over.
void RigidBody::FollowObject() {
  const Pose wanted = PoseOf(*object);
  // Say the last step went from x = 8 to 10 and the object is shown at 9. If code only turns the
  // object, x still equals shown_, and the body stays at 10 instead of falling back to 9.
  const bool shifted = !Alike(wanted.position, shown_.position);
  const bool turned = !Alike(wanted.rotation, shown_.rotation);
  Pose pose = solved_->GetPose();
  Pose before = solved_->PoseBefore();
  // Both ends of the step take the new value, or the object would be drawn sliding over from its
  // old place.
  if (shifted) pose.position = before.position = shown_.position = wanted.position;
  if (turned) pose.rotation = before.rotation = shown_.rotation = wanted.rotation;
  if (shifted || turned) solved_->Teleport(pose, before);
}

solver::BodyPlan RigidBody::Plan() const {
  solver::BodyPlan plan;
  for (Collider* collider : colliders_) {
    // Triggers get no fixture, but stay in colliders_ so that PlaceColliders still moves them in
    // the index.
    if (!collider->trigger) plan.fixtures.push_back(collider->MakeFixture());
  }
  plan.mass = kinematic ? 0 : std::max(mass, kLightest);
  plan.centerOfMass = centerOfMass;
  // Turns frozen axes into free ones: a freeze of (0, 1, 0) gives a freedom of (1, 0, 1).
  plan.linearFreedom = 1.f - freezePosition;
  plan.angularFreedom = 1.f - freezeRotation;
  return plan;
}

void RigidBody::PlaceColliders() {
  ColliderIndex& index = Physics().index;
  for (Collider* collider : colliders_) {
    // Goes by the solver's pose, not the object's, which may lag behind it between steps.
    collider->pose_ = solved_->GetPose().ToWorld(collider->poseInBody_);
    index.Place(*collider);
  }
}

void RigidBody::Show(float share) {
  const Pose& now = solved_->GetPose();
  const Pose& before = solved_->PoseBefore();
  const bool between = share < 1 && solved_->IsAwake();
  // With a share of 0.25, a body that went from 8 to 10 is shown at 8.5. A sleeping body is shown
  // where it is.
  shown_ = between
               ? Pose{Lerp(before.position, now.position, share), Slerp(before.rotation, now.rotation, share)}
               : now;
  object->SetPose(shown_.position, shown_.rotation);
  ListenForMoves();
}

// A watcher hears of the next move only once the pose has been read.
void RigidBody::ListenForMoves() const {
  object->PoseVersion();
  for (const Collider* collider : colliders_) collider->object->PoseVersion();
}

}  // namespace engine
