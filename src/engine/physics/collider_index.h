#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rays.h"
#include "engine/physics/solver/extent_tree.h"

namespace engine {

/// Knows where every enabled collider is, answers rays, and keeps track of what overlaps the triggers.
/// Its work follows what moves, not what there is.
class ColliderIndex {
 public:
  /// Two colliders that began or ceased to overlap.
  struct PairChange {
    Ref<Collider> first;
    Ref<Collider> second;
    bool entered = false;
  };

  /// Files a collider at its present pose.
  void Place(Collider& collider);
  /// Its overlaps end without a word.
  void Remove(Collider& collider);
  /// Looks again at the colliders placed since the last call.
  std::vector<PairChange> UpdatePairs();

  /// Nearest first.
  std::vector<RayHit> CastAll(const solver::Segment& segment, LayerMask layers);
  /// The first solid collider that `self` can stand on. Firm ground is any but a free body.
  std::optional<RayHit> FindGround(const solver::Segment& segment, const Object& self, bool firmOnly);
  /// The solid colliders near a box that a layer meets. The list lasts until the next query.
  const std::vector<Collider*>& SolidsNear(const solver::Extent& extent, int layer);

 private:
  solver::ExtentTree& TreeOf(const Collider& collider);
  void Pair(Collider& collider, std::vector<PairChange>& changes);
  void PlaceAllAfresh();
  static std::optional<RayHit> Hit(Collider& collider, const solver::Segment& segment);
  static bool TriggerMeets(const Collider& first, const Collider& second);

  solver::ExtentTree solids_;
  solver::ExtentTree triggers_;
  std::vector<Ref<Collider>> placed_;
  std::vector<Collider*> found_;
  std::vector<Collider*> overlapping_;
};

}  // namespace engine
