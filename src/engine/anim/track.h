#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// One value over the course of a clip, written as a line of text (see docs/figures.md).
class Track {
 public:
  /// Throws std::invalid_argument, naming the word that it cannot read.
  Track(std::string_view text, bool loops);

  /// The value at `progress` (0..1) for the `member`-th of the bones that share the track.
  float Sample(float progress, int member = 0) const;

 private:
  struct Key {
    float at = 0;
    float value = 0;
    float slope = 0;
  };

  void Read(std::string_view text);
  void PlaceKeys();
  void SmoothKeys();
  float SampleKeys(float progress) const;

  std::vector<Key> keys_;
  float sine_ = 0;
  float repeats_ = 1;
  float phase_ = 0;
  float lag_ = 0;
  bool mirrored_ = false;
  bool loops_;
};

}  // namespace engine
