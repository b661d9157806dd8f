/*
 * Small per-frame movement helpers that keep no state of their own: they read the object's pose,
 * scale rates by the frame's step and write the pose back.
 */
#include "gameplay/actors/motion.h"

#include "engine/core/clock.h"

namespace gameplay {

using engine::Vec3;

Vec3 BlendAlongArc(Vec3 from, Vec3 to, float t) {
  // A zero vector has no direction to turn from or to, so it is blended in a straight line.
  if (from == Vec3(0) || to == Vec3(0)) return engine::Lerp(from, to, t);
  const engine::Quat turn = engine::Slerp(engine::kNoRotation, engine::TurnBetween(from, to), t);
  // Halfway from (1, 0, 0) to (0, 0, 3) the direction has turned 45 degrees and the length is 2.
  return turn * engine::Normalized(from) * engine::Lerp(engine::Length(from), engine::Length(to), t);
}

void TurnTowards(engine::Object& object, Vec3 point, float degreesPerSecond) {
  const engine::Quat wanted = engine::AroundAxis(engine::kUp, engine::Heading(point - object.Position()));
  object.SetRotation(
      engine::RotateTowards(object.Rotation(), wanted, degreesPerSecond * engine::Time().step));
}

bool StepTowards(engine::Object& walker, Vec3 point, float climbSpeed) {
  constexpr float kTurnDegreesPerSecond = 300;
  constexpr float kWalkSpeed = 1;
  constexpr float kReached = 0.3f;
  TurnTowards(walker, point, kTurnDegreesPerSecond);
  // The move is local, so turning first makes this step follow the new heading.
  walker.MoveLocally(Vec3(0, climbSpeed, kWalkSpeed) * engine::Time().step);
  return engine::Length(engine::Flat(point - walker.Position())) < kReached;
}

void TurnAboutUp(engine::Object& object, float degrees) {
  object.SetRotation(engine::AroundAxis(engine::kUp, degrees) * object.Rotation());
}

}  // namespace gameplay
