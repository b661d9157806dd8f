#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/value_type.h"

namespace engine {

/// A decoded sound. Only a clip with one channel can be placed to the left or the right.
struct AudioClip : Asset {
  std::vector<std::int16_t> samples;  // the channels in turn
  int channels = 1;                   // 1 or 2
  int rate = 44100;                   // samples a second in each channel

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }
};

}  // namespace engine
