#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Object;

/// The line of sight through a point of the screen, in the space of one root canvas.
class PointerRay {
 public:
  /// No canvas stands for the overlay.
  PointerRay(const Canvas* root, Vec2 screenPoint);

  /// Where the ray meets the object's plane, in the object's own space.
  std::optional<Vec2> PointOn(const Object& object) const;

 private:
  Vec3 origin_;
  Vec3 direction_ = kForward;
  bool startsAtEye_ = false;
};

}  // namespace engine
