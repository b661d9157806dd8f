/*
 * Keeps a list of shared axes and searches it by name, in the order they were added.
 */
#include "engine/input/axes.h"

#include "engine/core/lists.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AxisRegistry::Add(std::shared_ptr<VirtualAxis> axis) {
  if (!Holds(axes, axis)) axes.push_back(std::move(axis));
}

void AxisRegistry::Remove(const std::shared_ptr<VirtualAxis>& axis) { std::erase(axes, axis); }

std::shared_ptr<VirtualAxis> AxisRegistry::FindOrAdd(std::string_view name) {
  // With several axes of one name, the first added is found, and so is the one that Set writes.
  const auto found = std::ranges::find(axes, name, &VirtualAxis::name);
  if (found != axes.end()) return *found;
  return axes.emplace_back(std::make_shared<VirtualAxis>(VirtualAxis{.name = std::string(name)}));
}

bool AxisRegistry::Has(std::string_view name) const { return Holds(axes, name, &VirtualAxis::name); }

float AxisRegistry::Value(std::string_view name) const {
  float furthest = 0;
  for (const auto& axis : axes) {
    // Of -0.4 and 0.3, -0.4 wins; on a tie the earlier axis does.
    if (axis->name == name && std::abs(axis->value) > std::abs(furthest)) furthest = axis->value;
  }
  return furthest;
}

}  // namespace engine
