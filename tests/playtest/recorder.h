#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace playtest {

/// Hears the game as a player would, through the real mixer, and keeps what it heard for a WAV file, with a
/// cue sheet of the voices.
class Recorder {
 public:
  Recorder();
  ~Recorder();

  /// Gives the running game a device that mixes into memory. Each start of the game needs one.
  void Listen();
  /// Mixes the next `seconds` of the simulated clock.
  void Advance(double seconds);
  /// A 16-bit stereo WAV file of all that was heard, and beside it PATH.txt: a line for each voice, with its
  /// start and end in seconds, its clip, and the range of its gain, pitch and pan.
  void Save(const std::string& path) const;

  struct Cue;

 private:
  class Device;

  Device* device_ = nullptr;
  std::shared_ptr<std::vector<Cue>> cues_;
  std::shared_ptr<double> now_;
  std::vector<std::int16_t> samples_;  ///< left and right in turn
};

}  // namespace playtest
