#pragma once

#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// A line over the ground through some points, with rounded corners and a safe speed for each place on it.
class Course {
 public:
  struct Limits {
    float topSpeed = 30;  ///< m/s
    float radius = 12;    ///< of the corners, where the legs leave room for it
    float sideways = 4;   ///< m/s² in a corner
    bool stopsAtEnd = false;
  };

  Course(const std::vector<engine::Vec3>& points, const Limits& limits);

  /// Moves on to the place nearest to `position`. It never moves back.
  void Follow(engine::Vec3 position);
  /// Negative once the end has been passed.
  float Remaining() const { return Length() - along_; }
  /// Beyond the end, the course runs straight on.
  engine::Vec3 Ahead(float distance) const { return At(along_ + distance); }
  float Speed() const;

 private:
  void AddLine(engine::Vec3 to);
  void AddCorner(engine::Vec3 before, engine::Vec3 corner, engine::Vec3 after, float share);
  float Length() const { return distances_.back(); }
  size_t LegAt(float distance) const;
  engine::Vec3 At(float distance) const;

  Limits limits_;
  std::vector<engine::Vec3> points_;
  std::vector<float> distances_, speeds_;
  float along_ = 0;
};

}  // namespace playtest
