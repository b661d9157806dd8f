/*
 * Turns a collider's fields and its object's place into a fixture on a body, a still solver body
 * of its own, or a bare entry in the index. Changes merely mark the collider stale, and the
 * physics world later calls CatchUp. That settles the body first, then the shape, then the pose,
 * because each step uses the one before it.
 */
#include "engine/physics/collider.h"

#include "engine/core/core.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/object_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/shape.h"

namespace engine {

COMPONENT(Collider, Component, FIELDS(trigger, center, friction, bounce));

void Collider::SetTrigger(bool value) {
  trigger = value;
  Reshape();
}

void Collider::Reshape() {
  reshape_ = true;
  MarkStale();
}

RigidBody* Collider::Body() const { return Walks() ? nullptr : RigidBody::Above(*object); }

void Collider::OnEnabled() {
  live_ = true;
  object->Watch(this);
  MarkStale();
}

void Collider::OnDisabled() {
  live_ = false;
  object->Unwatch(this);
  Join(nullptr);
  scenery_.reset();
  Physics().index.Remove(*this);
}

void Collider::OnMoved(Change) {
  // The body has already placed this collider from the solver's pose. Following the object here
  // would file it where it is drawn, which may be part of the way through a step.
  const bool carriedByItsBody = body_ && Physics().IsPosing();
  if (!carriedByItsBody) MarkStale();
}

void Collider::MarkStale() {
  if (!live_ || stale_) return;
  stale_ = true;
  Physics().Revisit(*this);
}

void Collider::CatchUp() {
  stale_ = false;
  if (!live_) return;
  RigidBody* body = Body();
  // Gaining, losing or changing a body forces a new shape, since MakeShape may depend on Body().
  reshape_ |= body != body_;
  const bool changed = UpdateShape();
  Join(shape_ ? body : nullptr);
  pose_ = ShapePose();
  if (!body_) return StandAlone(changed);

  scenery_.reset();
  const Pose poseInBody = PoseOf(*body_->object).ToLocal(pose_);
  // Compared with the pose last stored, not the one last seen, so a slow drift still adds up to a
  // rebuild.
  const bool shifted =
      !Alike(poseInBody.position, poseInBody_.position) || !Alike(poseInBody.rotation, poseInBody_.rotation);
  if (shifted) poseInBody_ = poseInBody;
  // filedAsTrigger_ still holds what the index was last told. A solid that has just become a
  // trigger therefore counts, and the rebuild drops its fixture; one that was and stays a trigger
  // needs no rebuild.
  const bool isOrWasSolid = !trigger || !filedAsTrigger_;
  if (isOrWasSolid && (changed || shifted)) body_->Rebuild();
  body_->MarkStale();
}

Pose Collider::ShapePose() const { return {object->ToWorld(center), object->Rotation()}; }

bool Collider::UpdateShape() {
  const Vec3 scale = object->Scale();
  const int layer = object->Layer();
  if (!reshape_ && layer == layer_ && glm::distance(scale, scale_) < 1e-4f) return false;
  reshape_ = false;
  scale_ = scale;
  layer_ = layer;
  // Without a shape the collider joins no body and leaves the index, but it stays live and can
  // return when the scale changes.
  shape_ = scale == Vec3(0) ? nullptr : MakeShape(scale);
  return true;
}

void Collider::Join(RigidBody* body) {
  if (body == body_) return;
  if (body_) body_->Detach(*this);
  body_ = body;
  if (body_) body_->Attach(*this);
}

void Collider::StandAlone(bool changed) {
  if (!shape_ || trigger || Walks()) {
    scenery_.reset();
  } else if (scenery_ && !changed) {
    scenery_->Teleport(pose_, pose_);
  } else {
    // The fixture sits at the origin of its own body. An offset left over from a former body would
    // shift it.
    poseInBody_ = {};
    scenery_.reset();
    solver::BodyPlan plan;
    plan.fixtures = {MakeFixture()};
    scenery_ = std::make_unique<solver::Body>(Physics().dynamics, std::move(plan), pose_);
  }
  if (shape_) return Physics().index.Place(*this);
  Physics().index.Remove(*this);
}

solver::Fixture Collider::MakeFixture() {
  return {shape_, poseInBody_, 1u << layer_, LayersMetBy(layer_).bits, friction, bounce, this};
}

}  // namespace engine
