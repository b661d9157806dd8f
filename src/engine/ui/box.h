#pragma once

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, from its lower left to its upper right corner.
struct Box2 {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at `share` of the box: (0, 0) is the lower left, (1, 1) the upper right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Box2&) const = default;
};

}  // namespace engine
