/*
 * Moves an upright capsule in short strides, each pushed sideways out of walls and then set on the
 * ground by a downward probe. Walls are tested with a torso capsule that begins at the step
 * height, so low ledges do not block and the probe can lift the capsule onto them. Walk adds
 * gravity and hands over to Move, whose last stride decides `grounded_` for the next call.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/core.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver/shape.h"
#include "engine/physics/wheel_model.h"

namespace engine {
namespace {

constexpr float kSteepestFloor = 0.7f;  // the y of its normal: 45 degrees
constexpr float kShortestStride = 0.05f;
constexpr int kMostStrides = 64;
constexpr int kWallPasses = 3;  // a corner takes more than one
constexpr float kFastestFall = 50;

}  // namespace

COMPONENT(CharacterController, Collider, FIELDS(radius, height, stepHeight));

std::unique_ptr<solver::Shape> CharacterController::MakeShape(Vec3) const {
  return solver::Shape::Capsule(Radius(), Height(), 1);
}

float CharacterController::Radius() const {
  return radius * std::max(std::abs(scale_.x), std::abs(scale_.z));
}

float CharacterController::Height() const { return std::max(height * std::abs(scale_.y), 2 * Radius()); }

float CharacterController::TorsoHeight() const { return std::max(Height() - stepHeight, 2 * Radius()); }

// Puts the torso's foot `stepHeight` above the capsule's. With a height of 2 and a step of 0.3 the
// torso is 1.7 tall and sits 0.15 higher, so the tops meet.
float CharacterController::TorsoLift() const { return stepHeight + (TorsoHeight() - Height()) / 2; }

void CharacterController::Walk(Vec3 velocity) {
  if (!IsRunning()) return;
  const float seconds = Time().step;
  // Counts downwards, and restarts from zero on the ground so that standing builds up no speed.
  fallSpeed_ = std::min((grounded_ ? 0 : fallSpeed_) + kGravity * seconds, kFastestFall);
  Move(Vec3(velocity.x, -fallSpeed_, velocity.z) * seconds);
}

void CharacterController::Move(Vec3 displacement) {
  if (!IsRunning()) return;
  Physics().CatchUp();
  if (!shape_) return;
  if (torsoOf_ != shape_) {
    torso_ = solver::Shape::Capsule(Radius(), TorsoHeight(), 1);
    // Holding the shape, not just its address, means that a new shape cannot be mistaken for it.
    torsoOf_ = shape_;
  }
  // No stride is long enough to carry the capsule's axis through a thin wall.
  const float longest = std::max(Radius() / 2, kShortestStride);
  // A radius of 0.5 allows strides of 0.25, so 0.6 along the ground takes three of 0.2.
  const int strides = Clamp(static_cast<int>(Length(Flat(displacement)) / longest) + 1, 1, kMostStrides);
  const Vec3 stride = displacement / static_cast<float>(strides);
  Vec3 middle = pose_.position;
  for (int i = 0; i < strides; ++i) middle = FindFooting(LeaveWalls(middle + Flat(stride)), stride.y);
  if (middle != pose_.position) object->SetPosition(object->Position() + (middle - pose_.position));
}

Vec3 CharacterController::LeaveWalls(Vec3 middle) const {
  const Vec3 lift = kUp * TorsoLift();
  const auto& nearby = Physics().index.SolidsNear(torso_->ExtentAt({middle + lift}), layer_);
  for (int pass = 0; pass < kWallPasses; ++pass) {
    const Vec3 before = middle;
    for (const Collider* other : nearby) {
      if (other == this || other->object->IsWithin(*object)) continue;
      const auto overlap = torso_->Penetrate({middle + lift}, *other->shape_, other->pose_);
      if (!overlap || std::abs(overlap->normal.y) > kSteepestFloor) continue;
      const Vec3 away = Flat(overlap->normal);
      // A level push must be longer than the depth to clear a slanted wall: for a normal of (0.8,
      // 0.6, 0) and a depth of 0.1 it is 0.125.
      middle += away * (overlap->depth / Dot(away, away));
    }
    if (middle == before) break;
  }
  return middle;
}

Vec3 CharacterController::FindFooting(Vec3 middle, float rise) {
  const float toFeet = TorsoLift() + Height() / 2;
  const float cling = grounded_ && rise <= 0 ? stepHeight : 0;  // follows a floor that falls away
  // Starts at the torso's middle, above the feet, so that it also finds the top of a ledge ahead.
  const solver::Segment probe{middle + kUp * TorsoLift(), -kUp, toFeet - rise + cling};
  const auto ground = probe.length > 0 ? Physics().index.FindGround(probe, *object, false) : std::nullopt;
  grounded_ = ground.has_value();
  middle.y = ground ? ground->point.y + Height() / 2 : middle.y + rise;
  return middle;
}

}  // namespace engine
