#pragma once

#include <cstddef>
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
  /// Sound effects stay; music, megabytes a piece and played one at a time, does not.
  bool StaysLoaded() const override { return samples.size() * sizeof(std::int16_t) <= kLargestKept; }

  static constexpr std::size_t kLargestKept = 2 << 20;
};

}  // namespace engine
