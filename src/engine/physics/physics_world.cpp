/*
 * Drives the physics step and carries state between the scene and the solver. Components queue
 * themselves through Revisit, and CatchUp passes their changes on before anything reads or steps
 * the solver here. After a step the moved bodies place their colliders and pose their objects, and
 * the overlap and collision hooks run last, when everything is in place. Hooks may destroy what
 * they are told about, so the lists that outlive them hold refs.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// An impact whose colliders may be destroyed by an earlier hook.
struct PendingImpact {
  Ref<Collider> first;
  Ref<Collider> second;
  solver::Impact impact;
};

void TellOfCollision(const Ref<Collider>& self, const Ref<Collider>& other, const solver::Impact& impact,
                     float side) {
  if (!self || !other) return;
  // The impact is described from the first collider's side. A side of -1 turns the normal and the
  // velocity round for the second.
  const Collision collision{*other, impact.point, impact.normal * side, impact.relativeVelocity * side};
  const auto tell = [&](CollisionListener& listener) { listener.OnCollided(collision); };
  const RigidBody* body = self->Body();
  const Object& own = *self->object;
  ForEachListener<CollisionListener>(own, tell);
  // The listeners just called may have destroyed the body. When the collider sits on the body's
  // own object, its listeners have already been told.
  if (body && body->IsAlive() && body->object != &own)
    ForEachListener<CollisionListener>(*body->object, tell);
}

void TellOfOverlap(const Ref<Collider>& self, const Ref<Collider>& other, bool entered) {
  if (!self || !other) return;
  Collider& visitor = *other;
  ForEachListener<TriggerListener>(*self->object, [&](TriggerListener& listener) {
    entered ? listener.OnEntered(visitor) : listener.OnLeft(visitor);
  });
}

}  // namespace

PhysicsWorld& Physics() { return RunState<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
  // Step hooks see the bodies where they truly are, whatever the frame rate.
  EveryFrame(Phase::Arrivals, [this] { ShowBodies(1); });
  EveryFrame(Phase::PhysicsStep, [this] { Step(); });
  EveryFrame(Phase::AfterPhysics, [this] { ShowBodies(Time().physicsBlend); });
}

void PhysicsWorld::Revisit(Collider& collider) { staleColliders_.emplace_back(collider); }

void PhysicsWorld::Revisit(RigidBody& body) { staleBodies_.emplace_back(body); }

void PhysicsWorld::CatchUp() {
  // Colliders go first, because joining, leaving or shifting within a body marks that body stale.
  // It then catches up in this same pass, with its list of colliders complete.
  for (const Ref<Collider>& collider : staleColliders_) {
    if (collider) collider->CatchUp();
  }
  staleColliders_.clear();
  for (const Ref<RigidBody>& body : staleBodies_) {
    if (body) body->CatchUp();
  }
  staleBodies_.clear();
}

void PhysicsWorld::Step() {
  CatchUp();
  dynamics.Step(kPhysicsStep);
  moving_.clear();
  for (const solver::Body* body : dynamics.MovedBodies()) {
    moving_.emplace_back(body->owner);
    // Gives the index the new poses and queues the colliders for UpdatePairs below.
    body->owner->PlaceColliders();
  }
  std::vector<PendingImpact> impacts;
  for (const solver::Impact& impact : dynamics.Impacts())
    impacts.push_back({impact.first, impact.second, impact});
  ShowBodies(1);
  // Posing the objects can move colliders that belong to no body, such as a character under a
  // moving object. They must be filed afresh before the pairs are compared.
  CatchUp();

  for (const auto& [first, second, entered] : index.UpdatePairs()) {
    if (!first || !second || !first->IsRunning() || !second->IsRunning()) continue;
    TellOfOverlap(first, second, entered);
    TellOfOverlap(second, first, entered);
  }
  for (const auto& [first, second, impact] : impacts) {
    TellOfCollision(first, second, impact, 1);
    TellOfCollision(second, first, impact, -1);
  }
}

void PhysicsWorld::ShowBodies(float share) {
  // Takes over what was set on the objects since the last call, which Show would otherwise
  // overwrite.
  CatchUp();
  toShow_.clear();
  for (const Ref<RigidBody>& body : moving_) {
    if (body && body->IsFree()) toShow_.push_back(body.Pointer());
  }
  // KeepPose adds to the list meanwhile.
  for (std::size_t i = 0; i < toShow_.size(); ++i) {
    // While this is set, IsPosing is true and moves are not taken for teleports. The loop counts
    // by index because a push_back may move the list's storage.
    showing_ = toShow_[i];
    showing_->Show(share);
  }
  showing_ = nullptr;
}

void PhysicsWorld::KeepPose(RigidBody& body) {
  // The body being shown hears of its own move too and must not queue itself. One dragged along
  // below it is shown again later, even if its turn had already passed.
  if (&body != showing_) toShow_.push_back(&body);
}

}  // namespace engine
