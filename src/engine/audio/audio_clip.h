#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/value_type.h"

namespace engine {

/// A sound. A short one is decoded whole; a long one, music, is read from its file as it plays. Only a clip
/// with one channel can be placed to the left or the right.
struct AudioClip : Asset {
  std::vector<std::int16_t> samples;  // the channels in turn; none for a streamed clip
  std::string streamedFrom;           // the file of a streamed clip
  std::size_t frames = 0;             // its length, in samples of each channel
  int channels = 1;                   // 1 or 2
  int rate = 44100;                   // samples a second in each channel

  bool IsStreamed() const { return !streamedFrom.empty(); }
  float Seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }
  /// Sound effects stay; music, megabytes a piece once decoded and played one at a time, does not.
  bool StaysLoaded() const override { return frames * channels * sizeof(std::int16_t) <= kLargestKept; }

  static constexpr std::size_t kLargestKept = 2 << 20;  // bytes decoded; a longer clip is streamed
};

/// Reads a streamed clip from its file, from the start on.
class AudioStream {
 public:
  /// Throws DataError if the file can no longer be read.
  explicit AudioStream(const AudioClip& clip);
  ~AudioStream();

  /// Fills `samples` with the next of the clip, the channels in turn, and gives how many it filled: fewer
  /// only at the end. Their number is a multiple of the channels.
  std::size_t Read(std::span<std::int16_t> samples);
  void Rewind();

 private:
  struct File;

  std::unique_ptr<File> file;
  int channels;
};

}  // namespace engine
