#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound. Only a clip with one channel can be placed to the left or the right.
struct AudioClip {
  std::vector<std::int16_t> samples;  // the channels in turn
  int channels = 1;                   // 1 or 2
  int rate = 44100;                   // samples a second in each channel

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }

  /// Throws if the file is damaged, empty or far longer than any tune.
  static AudioClip Read(const std::string& file);
};

}  // namespace engine
