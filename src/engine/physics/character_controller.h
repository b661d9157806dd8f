#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs steps and follows the ground. It is its
/// object's collider. It pushes nothing, and on its next move it steps out of what has run into it.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;         // about `center`
  float stepHeight = 0.3f;  // the tallest ledge that it walks up

  /// Moves by a displacement, as far as it can. A disabled controller does nothing.
  void Move(Vec3 displacement);
  /// Walks at a velocity for the current frame or step. Its y is dropped, and gravity is added.
  void Walk(Vec3 velocity);
  /// As of the last move.
  bool IsGrounded() const { return grounded_; }

 private:
  std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const override;
  bool Walks() const override { return true; }

  float Radius() const;
  float Height() const;
  float TorsoHeight() const;
  /// From the capsule's middle up to the torso's.
  float TorsoLift() const;
  Vec3 LeaveWalls(Vec3 middle) const;
  Vec3 FindFooting(Vec3 middle, float rise);

  std::shared_ptr<const solver::Shape> torso_;  // the capsule above the step height
  std::shared_ptr<const solver::Shape> torsoOf_;
  float fallSpeed_ = 0;
  bool grounded_ = false;
};

}  // namespace engine
