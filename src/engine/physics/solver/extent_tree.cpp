/*
 * Files colliders by bounding box in a Bullet tree and collects those whose filed box meets an
 * extent or a segment. Insert hands out the leaf that Move and Remove need, and Clear ends all
 * leaves. Filed boxes may be looser than the real ones, so the results are candidates.
 */
#include "engine/physics/solver/extent_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/solver/convert.h"

namespace engine::solver {
namespace {

constexpr float kSlack = 0.5f;  // a moving leaf is filed again only once it has come this far
constexpr int kInsertsPerBalance = 200;
constexpr int kSmallestSplit = 4;

btDbvtVolume ToVolume(const Extent& extent) {
  return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
}

template <class Test>
void Collect(const btDbvtNode* node, const Test& meets, std::vector<Collider*>& found) {
  if (!node) return;
  const btVector3& min = node->volume.Mins();
  const btVector3& max = node->volume.Maxs();
  // A parent's box encloses its children's, so a miss rules out the whole branch.
  if (!meets(Extent{{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}})) return;
  // Must precede the loop, since a leaf's data shares memory with the child pointers.
  if (node->isleaf()) return found.push_back(static_cast<Collider*>(node->data));
  for (const btDbvtNode* child : node->childs) Collect(child, meets, found);
}

}  // namespace

ExtentTree::ExtentTree() : tree_(std::make_unique<btDbvt>()) {}

ExtentTree::~ExtentTree() = default;

ExtentTree::Leaf ExtentTree::Insert(Collider& collider, const Extent& extent) {
  ++insertedSinceBalance_;
  return tree_->insert(ToVolume(extent), &collider);
}

void ExtentTree::Move(Leaf leaf, const Extent& extent) {
  btDbvtVolume volume = ToVolume(extent);
  // Does nothing while the filed box still holds the new one. Otherwise 0.2 to 1.2 is filed as
  // -0.3 to 1.7.
  tree_->update(leaf, volume, kSlack);
}

void ExtentTree::Remove(Leaf leaf) { tree_->remove(leaf); }

void ExtentTree::Clear() { tree_->clear(); }

void ExtentTree::Balance() {
  // Counts inserts only, not moves or removals.
  if (insertedSinceBalance_ < kInsertsPerBalance) return;
  insertedSinceBalance_ = 0;
  tree_->optimizeTopDown(kSmallestSplit);
}

void ExtentTree::Find(const Extent& extent, std::vector<Collider*>& found) const {
  found.clear();
  Collect(
      tree_->m_root, [&](const Extent& node) { return node.Touches(extent); }, found);
}

void ExtentTree::Find(const Segment& segment, std::vector<Collider*>& found) const {
  const Vec3 end = segment.At(segment.length);
  const Extent span{glm::min(segment.origin, end), glm::max(segment.origin, end)};
  // The cheap box test comes first and spares most far nodes the segment test.
  const auto meets = [&](const Extent& node) { return node.Touches(span) && Pass(segment, node).meets; };
  found.clear();
  Collect(tree_->m_root, meets, found);
}

}  // namespace engine::solver
