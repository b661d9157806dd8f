/*
 * Files colliders by extent in two trees, one for solids and one for triggers, and answers rays,
 * ground checks and box queries from them. Place and Remove keep the trees current, and
 * UpdatePairs then compares what the newly placed colliders overlap with what they overlapped
 * before. An overlap is noted on both colliders, so a change to one list has to be made in the
 * other too. The searches share the scratch list found_, which the next one overwrites.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/shape.h"

namespace engine {

solver::ExtentTree& ColliderIndex::TreeOf(const Collider& collider) {
  return collider.filedAsTrigger_ ? triggers_ : solids_;
}

void ColliderIndex::Place(Collider& collider) {
  collider.extent_ = collider.shape_->ExtentAt(collider.pose_);
  if (collider.leaf_ && collider.filedAsTrigger_ == collider.trigger) {
    TreeOf(collider).Move(collider.leaf_, collider.extent_);
  } else {
    // TreeOf goes by filedAsTrigger_, so the leaf must leave its old tree before the flag changes.
    // The other order would look for it in the wrong tree.
    if (collider.leaf_) TreeOf(collider).Remove(collider.leaf_);
    collider.filedAsTrigger_ = collider.trigger;
    collider.leaf_ = TreeOf(collider).Insert(collider, collider.extent_);
  }
  // The flag keeps a collider to one entry in placed_, however often it is placed before the next
  // UpdatePairs.
  if (!std::exchange(collider.awaitsPairing_, true)) placed_.emplace_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
  if (!collider.leaf_) return;
  TreeOf(collider).Remove(std::exchange(collider.leaf_, nullptr));
  // The other colliders hold plain pointers to this one, which would dangle if it were destroyed
  // next.
  for (Collider* other : collider.overlaps_) std::erase(other->overlaps_, &collider);
  collider.overlaps_.clear();
}

std::vector<ColliderIndex::PairChange> ColliderIndex::UpdatePairs() {
  solids_.Balance();
  triggers_.Balance();
  std::vector<PairChange> changes;
  for (const Ref<Collider>& collider : placed_) {
    if (!collider) continue;
    // Cleared even for a collider that has left the index since, or it could never be queued
    // again.
    collider->awaitsPairing_ = false;
    if (collider->leaf_) Pair(*collider, changes);
  }
  placed_.clear();
  // False sorts before true, so all the endings are reported ahead of the beginnings. Within each
  // group the order found is kept.
  std::ranges::stable_sort(changes, {}, &PairChange::entered);
  return changes;
}

void ColliderIndex::Pair(Collider& collider, std::vector<PairChange>& changes) {
  overlapping_.clear();
  const auto gather = [&](const solver::ExtentTree& tree) {
    tree.Find(collider.extent_, found_);
    for (Collider* other : found_) {
      if (TriggerMeets(collider, *other)) overlapping_.push_back(other);
    }
  };
  // A pair needs at least one trigger, so a solid looks among the triggers alone, while a trigger
  // looks in both trees.
  gather(triggers_);
  if (collider.filedAsTrigger_) gather(solids_);

  for (Collider* other : collider.overlaps_) {
    if (Holds(overlapping_, other)) continue;
    std::erase(other->overlaps_, &collider);
    changes.push_back({&collider, other, false});
  }
  // The note on the other side prevents double reports. If A and B both moved, Pair(A) adds A to
  // B's list and reports it; Pair(B) then finds A already there and stays silent.
  for (Collider* other : overlapping_) {
    if (Holds(collider.overlaps_, other)) continue;
    other->overlaps_.push_back(&collider);
    changes.push_back({&collider, other, true});
  }
  collider.overlaps_ = overlapping_;
}

bool ColliderIndex::TriggerMeets(const Collider& first, const Collider& second) {
  // Two colliders of the same body never meet. Two without a body do not count as sharing one,
  // hence the test for null.
  if (&first == &second || (first.body_ && first.body_ == second.body_)) return false;
  const bool bothTriggers = first.filedAsTrigger_ && second.filedAsTrigger_;
  // A still trigger and a still solid are passed over, as neither can move into the other by
  // physics. The exact shape test comes last because the cheaper ones before it rule out most
  // pairs.
  return (bothTriggers || first.IsMobile() || second.IsMobile()) && first.extent_.Touches(second.extent_) &&
         LayersMetBy(first.layer_).Has(second.layer_) &&
         first.shape_->Overlaps(first.pose_, *second.shape_, second.pose_);
}

std::optional<RayHit> ColliderIndex::Hit(Collider& collider, const solver::Segment& segment) {
  const auto crossing = collider.shape_->Cross(collider.pose_, segment);
  if (!crossing) return {};
  return RayHit{collider, segment.At(crossing->distance), crossing->normal, crossing->distance};
}

// No hooks run while a scene is edited, so nothing tells the index what has come, gone or moved.
void ColliderIndex::PlaceAllAfresh() {
  solids_.Clear();
  for (const Ref<Collider>& collider : FindAllByType<Collider>()) {
    // Forces a new shape, since a field changed in the editor does not call Reshape.
    collider->reshape_ = true;
    collider->UpdateShape();
    if (!collider->IsEnabled() || !collider->shape_) continue;
    collider->pose_ = collider->ShapePose();
    // Triggers go into this tree as well, which suits CastAll because it searches both. The leaf
    // is not kept, as the tree is cleared and filled again on the next cast.
    solids_.Insert(*collider, collider->shape_->ExtentAt(collider->pose_));
  }
}

std::vector<RayHit> ColliderIndex::CastAll(const solver::Segment& segment, LayerMask layers) {
  if (IsEditing()) PlaceAllAfresh();
  std::vector<RayHit> hits;
  for (const solver::ExtentTree* tree : {&solids_, &triggers_}) {
    tree->Find(segment, found_);
    for (Collider* collider : found_) {
      if (!layers.Has(collider->layer_)) continue;
      if (const auto hit = Hit(*collider, segment)) hits.push_back(*hit);
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> ColliderIndex::FindGround(const solver::Segment& segment, const Object& self,
                                                bool firmOnly) {
  const LayerMask layers = LayersMetBy(self.Layer());
  std::optional<RayHit> ground;
  solids_.Find(segment, found_);
  for (Collider* collider : found_) {
    // A collider without a body, or on a kinematic one, counts as firm.
    if (firmOnly && collider->body_ && !collider->body_->kinematic) continue;
    // Skips characters, layers that do not meet, and whatever belongs to the asking object itself.
    if (collider->Walks() || !layers.Has(collider->layer_) || collider->object->IsWithin(self)) continue;
    const auto hit = Hit(*collider, segment);
    if (hit && (!ground || hit->distance < ground->distance)) ground = hit;
  }
  return ground;
}

const std::vector<Collider*>& ColliderIndex::SolidsNear(const solver::Extent& extent, int layer) {
  const LayerMask layers = LayersMetBy(layer);
  solids_.Find(extent, found_);
  std::erase_if(found_, [&](const Collider* collider) {
    // Tests the stored extent itself, so the result does not depend on how loosely the tree
    // matches.
    return !layers.Has(collider->layer_) || !collider->extent_.Touches(extent);
  });
  return found_;
}

}  // namespace engine
