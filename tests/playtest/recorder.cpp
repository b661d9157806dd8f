/*
 * Mixes the game's sound into memory in step with a clock and writes it out with a list of its
 * voices. Listen gives the engine a device that wraps the loopback mixer, and each voice it starts
 * gets a cue, which is widened on updates and closed when the voice is destroyed. The recorder,
 * its devices and their voices share the cues and the clock, so a voice can outlive the recorder.
 * Listen must come before Advance, which mixes through the device.
 */
#include "playtest/recorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/core.h"
#include "engine/storage/files.h"

namespace playtest {
namespace {

constexpr int kRate = 44100;  // the loopback device's

// Lowest byte first, as RIFF wants: 44100 is 0xAC44, so four bytes of it are 44 AC 00 00.
void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

struct Range {
  // Inside out, so that the first value added sets both ends.
  float low = INFINITY, high = -INFINITY;
  void Add(float value) { low = std::min(low, value), high = std::max(high, value); }
};

}  // namespace

struct Recorder::Cue {
  std::string clip;
  // A negative end means the voice still plays; Save then prints the present time.
  double start = 0, end = -1;
  Range gain, pitch, pan;

  void Add(const engine::VoiceSettings& settings) {
    // What a voice is set to while paused is not heard, so it stays out of the ranges.
    if (settings.paused) return;
    gain.Add(settings.gain), pitch.Add(settings.pitch), pan.Add(settings.pan);
  }
};

namespace {

/// Keeps its cue up to date.
class CuedVoice : public engine::Voice {
 public:
  // Takes the last cue as its own, so Start has to push that cue first.
  CuedVoice(std::unique_ptr<engine::Voice> voice, std::shared_ptr<std::vector<Recorder::Cue>> cues,
            std::shared_ptr<double> now)
      : voice_(std::move(voice)), cues_(std::move(cues)), now_(std::move(now)), index_(cues_->size() - 1) {}
  ~CuedVoice() override { Cue().end = *now_; }

  void Update(const engine::VoiceSettings& settings, float elapsedSeconds) override {
    Cue().Add(settings);
    voice_->Update(settings, elapsedSeconds);
  }
  bool Finished() const override { return voice_->Finished(); }

 private:
  Recorder::Cue& Cue() { return (*cues_)[index_]; }

  std::unique_ptr<engine::Voice> voice_;
  std::shared_ptr<std::vector<Recorder::Cue>> cues_;
  std::shared_ptr<double> now_;
  // An index, as a pointer would dangle once a later Start makes the vector grow. Declared after
  // cues_, from which it is initialized.
  std::size_t index_;
};

}  // namespace

/// The loopback device, with a cue for each voice it starts.
class Recorder::Device : public engine::AudioDevice {
 public:
  Device(std::shared_ptr<std::vector<Cue>> cues, std::shared_ptr<double> now)
      : cues_(std::move(cues)), now_(std::move(now)) {}

  std::unique_ptr<engine::Voice> Start(std::shared_ptr<const engine::AudioClip> clip,
                                       const engine::VoiceSettings& settings) override {
    // The name is read here because the clip is moved away below.
    cues_->push_back({.clip = clip->name, .start = *now_});
    cues_->back().Add(settings);
    return std::make_unique<CuedVoice>(mixer->Start(std::move(clip), settings), cues_, now_);
  }

  std::unique_ptr<engine::LoopbackDevice> mixer = engine::OpenLoopbackDevice();

 private:
  std::shared_ptr<std::vector<Cue>> cues_;
  std::shared_ptr<double> now_;
};

Recorder::Recorder() : cues_(std::make_shared<std::vector<Cue>>()), now_(std::make_shared<double>(0)) {}

Recorder::~Recorder() = default;

void Recorder::Listen() {
  // The engine owns the device and device_ only borrows it. Clock, cues and samples carry on, so
  // one recording spans restarts.
  device_ = &engine::Provide<engine::AudioDevice>(std::make_unique<Device>(cues_, now_));
}

void Recorder::Advance(double seconds) {
  *now_ += seconds;
  // Counted from the total time, so that rounding never adds up: steps of 1/64 s are 689.0625
  // frames each, and 16 of them give 11025 frames, not 16 times 689. A frame is two samples.
  const auto frames = std::lround(*now_ * kRate) - static_cast<long>(samples_.size() / 2);
  if (frames <= 0) return;
  // Half a frame over, as the device rounds down.
  const std::vector<std::int16_t> mix = device_->mixer->Mix((static_cast<float>(frames) + 0.5f) / kRate);
  samples_.insert(samples_.end(), mix.begin(), mix.end());
}

void Recorder::Save(const std::string& path) const {
  const auto data = static_cast<std::uint32_t>(samples_.size() * sizeof(std::int16_t));
  std::string bytes = "RIFF";
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header, then the samples.
  Put(bytes, 36 + data, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // integers
  Put(bytes, 2, 2);
  Put(bytes, kRate, 4);
  // Bytes per second: a frame is two channels of two bytes.
  Put(bytes, kRate * 4, 4);
  Put(bytes, 4, 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, data, 4);
  for (const std::int16_t sample : samples_) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  engine::files::Write(path, bytes);

  std::string sheet;
  for (const Cue& cue : *cues_) {
    sheet +=
        fmt::format("{:8.3f} {:8.3f} {:<18} gain {:.2f}-{:.2f} pitch {:.2f}-{:.2f} pan {:+.2f}-{:+.2f}\n",
                    cue.start, cue.end < 0 ? *now_ : cue.end, cue.clip, cue.gain.low, cue.gain.high,
                    cue.pitch.low, cue.pitch.high, cue.pan.low, cue.pan.high);
  }
  engine::files::Write(path + ".txt", sheet);
}

}  // namespace playtest
