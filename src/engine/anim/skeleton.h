#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/object.h"

namespace engine {

/// The descendant of that name, or `root` itself for "."; throws without one.
Ref<Object> FindBone(Object& root, std::string_view name);

/// The objects that a set of clips moves, each with the pose that it had at rest.
class Skeleton {
 public:
  Skeleton() = default;
  Skeleton(Object& root, std::span<const std::string> names);

  size_t Size() const { return bones_.size(); }
  /// Writes only what differs from the last time, so whatever no clip moves is left to others.
  void Pose(std::span<const BoneOffset> pose);

 private:
  struct Bone {
    Ref<Object> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    BoneOffset shown;
  };

  std::vector<Bone> bones_;
};

}  // namespace engine
