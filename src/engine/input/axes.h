#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named value that a control writes and the game reads, as a rule from -1 to 1.
struct VirtualAxis {
  std::string name;
  float value = 0;
};

/// Axes by name. Several may share a name; the one pushed furthest then speaks for them all.
class AxisRegistry {
 public:
  /// Adding an axis that is already there changes nothing.
  void Add(std::shared_ptr<VirtualAxis> axis);
  void Remove(const std::shared_ptr<VirtualAxis>& axis);
  /// The axis of that name, which is made and added if there is none.
  std::shared_ptr<VirtualAxis> FindOrAdd(std::string_view name);

  bool Has(std::string_view name) const;
  /// An unknown axis reads 0.
  float Value(std::string_view name) const;
  /// An axis read as a button.
  bool Held(std::string_view name) const { return Value(name) > 0; }
  void Set(std::string_view name, float value) { FindOrAdd(name)->value = value; }

 private:
  std::vector<std::shared_ptr<VirtualAxis>> axes;
};

}  // namespace engine
