#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/track.h"
#include "engine/core/math.h"

namespace engine {

/// How far a bone is from its rest pose. Offsets add up, which is all that blending needs.
struct BoneOffset {
  Vec3 angles{0};
  Vec3 shift{0};
  Vec3 growth{0};  ///< added to a scale factor of 1
};

/// A piece of movement: tracks that offset bones, and calls made along the way.
struct Clip {
  /// A track, the part of the offset that it drives, and the bones that share it.
  struct Channel {
    Track track;
    Vec3 BoneOffset::*part;
    Vec3 axes;
    std::vector<size_t> bones;
  };
  /// A method called by name on the animated object.
  struct Cue {
    float at = 0;
    std::string method;
  };

  float seconds = 1;
  bool loops = true;
  std::vector<Channel> channels;
  std::vector<Cue> cues;

  void AddTo(std::span<BoneOffset> pose, float progress, float weight) const;
};

}  // namespace engine
