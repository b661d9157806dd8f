/*
 * Finds bones by name, remembers how they rest, and lays the summed offsets of the clips over that
 * rest pose.
 */
#include "engine/anim/skeleton.h"

#include <stdexcept>

namespace engine {

Ref<Object> FindBone(Object& root, std::string_view name) {
  const Ref<Object> bone = name == "." ? Ref<Object>(root) : root.Descendant(name);
  if (!bone) throw std::runtime_error("no bone \"" + std::string(name) + "\" below " + root.Path());
  return bone;
}

// The present pose is taken as the rest pose, so build this before anything has moved the bones.
Skeleton::Skeleton(Object& root, std::span<const std::string> names) {
  for (const std::string& name : names) {
    const Ref<Object> bone = FindBone(root, name);
    bones_.push_back({bone, bone->Offset(), bone->LocalRotation(), bone->LocalScale(), {}});
  }
}

void Skeleton::Pose(std::span<const BoneOffset> pose) {
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    // The pose needs an entry for each bone, in the order of the names.
    const BoneOffset& offset = pose[i];
    if (!bone.object) continue;
    if (offset.angles != bone.shown.angles)
      bone.object->SetLocalRotation(bone.rotation * FromAngles(offset.angles));
    if (offset.shift != bone.shown.shift) bone.object->SetOffset(bone.position + offset.shift);
    // A growth of 0.5 makes the bone 1.5 times its size at rest.
    if (offset.growth != bone.shown.growth) bone.object->SetLocalScale(bone.scale * (1.0f + offset.growth));
    bone.shown = offset;
  }
}

}  // namespace engine
