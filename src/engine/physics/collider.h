#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/solver/body.h"

struct btDbvtNode;

namespace engine {

class RigidBody;

/// A shape that blocks, or as a trigger only notices. It belongs to the nearest body on or above its
/// object; without one it stands still and costs nothing.
class Collider : public Component, private MoveWatcher {
 public:
  bool trigger = false;  // from code, use SetTrigger
  Vec3 center{0};
  float friction = 0.7f;  // a contact has the product of its two sides
  float bounce = 0;       // and the larger of these

  void SetTrigger(bool value);
  /// Call after changing any other field of an enabled collider.
  void Reshape();
  /// The body that it belongs to, if any.
  RigidBody* Body() const;

 protected:
  /// `scale` is the object's in the world, and may be negative. No shape at all is fine.
  virtual std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const = 0;
  /// Whether it finds its own way instead of being part of a body or of the scenery.
  virtual bool Walks() const { return false; }

 private:
  friend class CharacterController;
  friend class ColliderIndex;
  friend class PhysicsWorld;
  friend class RigidBody;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved(Change change) override;

  void MarkStale();
  void CatchUp();
  Pose ShapePose() const;
  bool UpdateShape();
  void Join(RigidBody* body);
  void StandAlone(bool changed);
  solver::Fixture MakeFixture();
  bool IsMobile() const { return body_ || Walks(); }

  // As of the last time that the physics world caught up with the objects.
  std::shared_ptr<const solver::Shape> shape_;
  Pose pose_;
  RigidBody* body_ = nullptr;
  std::unique_ptr<solver::Body> scenery_;  // stands for a solid collider that has no body
  Pose poseInBody_;
  Vec3 scale_{0};
  int layer_ = 0;
  bool live_ = false;
  bool stale_ = false;
  bool reshape_ = true;

  // The index's notes.
  btDbvtNode* leaf_ = nullptr;
  solver::Extent extent_;
  std::vector<Collider*> overlaps_;
  bool filedAsTrigger_ = false;
  bool awaitsPairing_ = false;
};

}  // namespace engine
