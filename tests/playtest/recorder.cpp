#include "playtest/recorder.h"

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/core.h"
#include "engine/storage/files.h"

namespace playtest {
namespace {

constexpr int kRate = 44100;  // the loopback device's

void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void Recorder::Listen() { device_ = &engine::Provide<engine::AudioDevice>(engine::OpenLoopbackDevice()); }

void Recorder::Advance(double seconds) {
  seconds_ += seconds;
  const auto frames = std::lround(seconds_ * kRate) - static_cast<long>(samples_.size() / 2);
  if (frames <= 0) return;
  // Half a frame over, as the device rounds down.
  const std::vector<std::int16_t> mix = device_->Mix((static_cast<float>(frames) + 0.5f) / kRate);
  samples_.insert(samples_.end(), mix.begin(), mix.end());
}

void Recorder::Save(const std::string& path) const {
  const auto data = static_cast<std::uint32_t>(samples_.size() * sizeof(std::int16_t));
  std::string bytes = "RIFF";
  Put(bytes, 36 + data, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // integers
  Put(bytes, 2, 2);
  Put(bytes, kRate, 4);
  Put(bytes, kRate * 4, 4);
  Put(bytes, 4, 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, data, 4);
  for (const std::int16_t sample : samples_) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  engine::files::Write(path, bytes);
}

}  // namespace playtest
