#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class LoopbackDevice;
}

namespace playtest {

/// Hears the game as a player would, through the real mixer, and keeps what it heard for a WAV file.
class Recorder {
 public:
  /// Gives the running game a device that mixes into memory. Each start of the game needs one.
  void Listen();
  /// Mixes the next `seconds` of the simulated clock.
  void Advance(double seconds);
  /// A 16-bit stereo WAV file of all that was heard.
  void Save(const std::string& path) const;

 private:
  engine::LoopbackDevice* device_ = nullptr;
  std::vector<std::int16_t> samples_;  ///< left and right in turn
  double seconds_ = 0;
};

}  // namespace playtest
