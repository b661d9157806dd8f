#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr sf_count_t kMaxFrames = 48000 * 600;

}  // namespace

AudioClip AudioClip::Read(const std::string& file) {
  const auto failure = [&](const char* why) { return std::runtime_error(fmt::format("{}: {}", file, why)); };

  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw failure(sf_strerror(nullptr));
  if (info.channels > 2) throw failure("a sound has one or two channels");
  if (info.frames <= 0 || info.frames > kMaxFrames) throw failure("the sound is empty or too long");

  AudioClip clip{.samples = std::vector<std::int16_t>(static_cast<std::size_t>(info.frames * info.channels)),
                 .channels = info.channels,
                 .rate = info.samplerate};
  if (sf_readf_short(sound.get(), clip.samples.data(), info.frames) != info.frames) {
    throw failure("the sound is cut short");
  }
  return clip;
}

}  // namespace engine
