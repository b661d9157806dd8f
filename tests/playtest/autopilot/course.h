#pragma once

#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// What a driver has felt of how hard the vehicle turns: the sideways pull that its whole lock gives at the
/// pace of a corner, judged from how fast the heading turned for how far the steering wheel was round.
class Grip {
 public:
  /// In m/s²: at first what a careful driver expects of a heavy vehicle, then what has been felt.
  float Sideways() const { return felt_; }
  /// `turning` in radians a second, clockwise, and `steering` the share of full lock, to the right.
  void Feel(float speed, float turning, float steering, float seconds);

 private:
  float felt_ = 1.8f;
  float held_ = 0;     ///< the steering that has been held
  float heldFor_ = 0;  ///< seconds
};

/// A line over the ground through some points, with rounded corners and a safe speed for each place on it.
class Course {
 public:
  struct Limits {
    float topSpeed = 30;  ///< m/s
    float radius = 12;    ///< of the corners, where the legs leave room for it
    bool stopsAtEnd = false;
  };

  Course(const std::vector<engine::Vec3>& points, const Limits& limits);

  /// Moves on to the place nearest to `position`. It never moves back.
  void Follow(engine::Vec3 position);
  /// Negative once the end has been passed.
  float Remaining() const { return Length() - along_; }
  /// Beyond the end, the course runs straight on.
  engine::Vec3 Ahead(float distance) const { return At(along_ + distance); }
  /// For a vehicle that turns with so much sideways pull, in m/s².
  float Speed(float sideways) const;

 private:
  void AddLine(engine::Vec3 to);
  void AddCorner(engine::Vec3 before, engine::Vec3 corner, engine::Vec3 after, float share);
  float Length() const { return distances_.back(); }
  size_t LegAt(float distance) const;
  engine::Vec3 At(float distance) const;

  Limits limits_;
  std::vector<engine::Vec3> points_;
  std::vector<float> distances_;
  std::vector<float> bends_;  ///< the radius that sets the pace at each place: none on a straight, 0 to stop
  float along_ = 0;
};

}  // namespace playtest
