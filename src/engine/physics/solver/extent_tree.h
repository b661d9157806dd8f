#pragma once

#include <memory>
#include <vector>

#include "engine/physics/solver/geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {
class Collider;
}

namespace engine::solver {

/// Finds the colliders near a box or a segment without looking at the rest.
class ExtentTree {
 public:
  using Leaf = btDbvtNode*;

  ExtentTree();
  ~ExtentTree();

  Leaf Insert(Collider& collider, const Extent& extent);
  void Move(Leaf leaf, const Extent& extent);
  void Remove(Leaf leaf);
  void Clear();
  /// Rebuilds the tree if it has grown a lot, as it does when a level is loaded.
  void Balance();

  /// Both replace the contents of `found`, which may hold some that are only close.
  void Find(const Extent& extent, std::vector<Collider*>& found) const;
  void Find(const Segment& segment, std::vector<Collider*>& found) const;

 private:
  std::unique_ptr<btDbvt> tree_;
  int insertedSinceBalance_ = 0;
};

}  // namespace engine::solver
