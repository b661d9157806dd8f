#pragma once

#include <vector>

#include "engine/core/component.h"

namespace gameplay {

/// Asphalt that other asphalt joins: a road's carriageway along `path`, or a lot of `size` about the object.
/// A road with `kerbs` is edged with raised kerbs on its first frame, when the whole layout is there. They
/// stop wherever other asphalt covers them, so that roads and lots which overlap still meet without a step.
class Carriageway : public engine::Component {
 public:
  std::vector<engine::Vec2> path;  ///< [x, z] in the object's space; none for a lot
  engine::Vec2 size{0};            ///< a lot's, along x and z
  float width = 10;
  float round = 12;
  bool closed = false;
  bool kerbs = false;
  float kerbHeight = 0.15f;

  /// Whether asphalt lies at the world point, which is taken as level with it.
  bool Covers(engine::Vec3 point) const;

 private:
  void OnFirstFrame() override;

  /// The middle of the carriageway, rounded as the road's ribbon is, in the object's space.
  const std::vector<engine::Vec3>& Middle() const;

  mutable std::vector<engine::Vec3> middle_;
  mutable engine::Vec3 low_{0}, high_{0};  ///< round the carriageway, in the object's space
};

}  // namespace gameplay
