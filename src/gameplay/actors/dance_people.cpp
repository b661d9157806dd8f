/*
 * Dances from a random place in the clip, so that a group does not move in step, until
 * WalkToTarget hands over a path. OnFrame then steps towards walkPoints[nowPoint], and PassPoint
 * advances the index, changes the gait and finally hides the object.
 */
#include "gameplay/actors/dance_people.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/physics/rays.h"
#include "gameplay/actors/motion.h"

namespace gameplay {
namespace {

using engine::AnimationMachine;
using engine::Vec3;

constexpr float kClimbSpeed = 0.5f;

}  // namespace

COMPONENT(DancePeople, engine::Component, FIELDS(danceArray, walkPoints, nowPoint, walkToTarget),
          METHODS(PlayDance, SetSpeed));

void DancePeople::PlayDance() { Get<AnimationMachine>()->PlayFrom("dance", engine::Random().Float(0, 0.9f)); }

void DancePeople::SetSpeed() { Get<AnimationMachine>()->speed = 1; }

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Object>>& points) {
  walkPoints = points;
  walkToTarget = true;
  Get<AnimationMachine>()->FadeToOverShare("IdleWalk", 0.1f);
  // LastPoint reads walkPoints, so the assignment above must come first. The list needs at least
  // one point, or at() throws.
  const bool onDoorSide = points.at(LastPoint())->ToLocal(object->Position()).x > 0;
  if (onDoorSide) {
    // Someone already on the door's side skips the early points: with four of them the walk starts
    // at index 2.
    nowPoint = std::max(0, LastPoint() - 1);
  } else {
    StandAt(points.front()->Position());
  }
}

void DancePeople::StandAt(Vec3 place) {
  // The ray starts from the walker's own height above the new place, so the ground is looked for
  // below that.
  object->SetPosition({place.x, object->Position().y, place.z});
  if (const auto ground = engine::CastRay(object->Position(), -object->Up()))
    object->SetPosition(ground->point);
}

void DancePeople::OnFrame() {
  if (!walkToTarget) return;
  const float climb = nowPoint == LastPoint() ? kClimbSpeed : 0;
  if (StepTowards(*object, walkPoints.at(nowPoint)->Position(), climb)) PassPoint();
}

void DancePeople::PassPoint() {
  ++nowPoint;
  // With three points, passing index 1 starts the uphill clip and passing index 2 ends the walk.
  if (nowPoint == LastPoint()) Get<AnimationMachine>()->FadeToOverShare("UphillWalk", 0.5f);
  if (nowPoint > LastPoint()) {
    walkToTarget = false;
    object->SetActive(false);
  }
}

}  // namespace gameplay
