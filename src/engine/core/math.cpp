/*
 * Computes steps, angles and rotations in degrees, with radians only inside. Vectors no longer
 * than kTiny count as having no direction: Normalized turns them into zero, and AroundAxis and
 * Facing then fall back to no rotation. FromAngles and ToAngles rely on the same order of axes and
 * must change together.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

/// Rounding leaves an angle of 0 a hair below it, which must not read as 360.
float WrapAngle(float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); }

// The helper axis must not be nearly parallel to v, or the cross product shrinks towards zero.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

}  // namespace

float Wrap(float value, float length) {
  if (length <= 0) return 0;
  // -30 in a length of 360 gives 330. Rounding can lift a tiny negative value to the length
  // itself, as -1e-9 + 360 is 360 in a float; the next line makes that 0, and NaN too.
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDifference(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn gives
  // 180, never -180.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + AngleDifference(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return Length(v) > kTiny ? v / Length(v) : Vec2(0); }
Vec3 Normalized(Vec3 v) { return Length(v) > kTiny ? v / Length(v) : Vec3(0); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

// Adding 0.f turns a dot product of -0 into +0, so that a zero vector gives an angle of 0 and not
// 180.
float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f) * kToDegrees; }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // q and -q are the same rotation; std::abs picks the shorter turn, from 0 to 180 degrees.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kToDegrees;
}

float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kToDegrees; }

Quat AroundAxis(Vec3 axis, float angle) {
  return Length(axis) > kTiny ? glm::angleAxis(angle * kToRadians, Normalized(axis)) : kNoRotation;
}

Quat FromAngles(Vec3 angles) {
  const Vec3 radians = angles * kToRadians;
  // The rightmost acts first: roll about forward, then pitch about right, then yaw about up.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = Length(Flat(axes[2]));
  const bool vertical = level < 1e-4f;  // yaw and roll then turn about one axis: give it all to the yaw
  const float pitch = std::atan2(-axes[2].y, level);
  // Pointing straight up or down, the forward axis has no heading, so the right axis supplies the
  // yaw.
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {WrapAngle(pitch * kToDegrees), WrapAngle(yaw * kToDegrees), WrapAngle(roll * kToDegrees)};
}

Quat Facing(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(Cross(up, forward));
  // An `up` along `forward` leaves no sideways direction to build the axes from.
  if (right == Vec3(0)) return TurnBetween(kForward, forward);
  // The up axis is derived from the other two, as the given `up` need not be perpendicular to
  // `forward`.
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  // For opposite directions the formula below gives a zero quaternion without an axis, so any
  // perpendicular one serves.
  if (Dot(from, to) < kTiny - 1) return AroundAxis(AnyPerpendicular(from), 180);
  // Normalizing (1 + cos, sin * axis) halves the angle without trigonometry: for 90 degrees, (1,
  // axis) becomes about 0.707 of each.
  return glm::normalize(Quat(1 + Dot(from, to), Cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
  const float angle = AngleBetween(from, to);
  // A turn of 90 with a maxAngle of 30 goes a third of the way. The test for 0 avoids the division
  // when maxAngle is negative.
  return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

// Scales first, then rotates, then moves: each column is a rotated axis times its own scale.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
