/*
 * Adds the sampled tracks of a clip, scaled by weight, to a pose that must cover every bone number
 * used.
 */
#include "engine/anim/clip.h"

namespace engine {

void Clip::AddTo(std::span<BoneOffset> pose, float progress, float weight) const {
  if (weight == 0) return;
  for (const Channel& channel : channels) {
    int member = 0;
    for (const size_t bone : channel.bones) {
      pose[bone].*channel.part += channel.axes * (weight * channel.track.Sample(progress, member++));
    }
  }
}

}  // namespace engine
