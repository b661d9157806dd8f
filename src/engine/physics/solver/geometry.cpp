/*
 * Clips a segment's line against the three pairs of faces of a box, keeping the latest entry and
 * the earliest exit, and reports a meeting when the entry does not come after the exit.
 */
#include "engine/physics/solver/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::solver {

Passage Pass(const Segment& segment, const Extent& box) {
  Passage passage{.enter = std::numeric_limits<float>::lowest()};
  float leave = segment.length;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - segment.origin[axis];
    const float toMax = box.max[axis] - segment.origin[axis];
    const float pace = segment.direction[axis];
    // A line parallel to two faces never crosses them, so it either misses outright or this axis
    // sets no limit. The test also keeps the divisions below away from zero.
    if (std::abs(pace) < 1e-8f) {
      if (toMin > 0 || toMax < 0) return {};
      continue;
    }
    const float enter = std::min(toMin / pace, toMax / pace);
    if (enter > passage.enter) passage = {enter, axis};
    leave = std::min(leave, std::max(toMin / pace, toMax / pace));
  }
  passage.meets = passage.enter <= leave && leave >= 0;
  return passage;
}

}  // namespace engine::solver
