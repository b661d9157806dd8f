#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/content/assets.h"

namespace engine {
namespace {

constexpr sf_count_t kMaxFrames = 48000 * 600;

std::shared_ptr<AudioClip> LoadClip(const AssetSource& source) {
  const std::string file = source.file.string();
  const auto failure = [&](const char* why) { return DataError(fmt::format("{}: {}", file, why)); };

  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw failure(sf_strerror(nullptr));
  if (info.channels > 2) throw failure("a sound has one or two channels");
  if (info.frames <= 0 || info.frames > kMaxFrames) throw failure("the sound is empty or too long");

  auto clip = std::make_shared<AudioClip>();
  clip->channels = info.channels;
  clip->rate = info.samplerate;
  clip->samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  if (sf_readf_short(sound.get(), clip->samples.data(), info.frames) != info.frames) {
    throw failure("the sound is cut short");
  }
  return clip;
}

}  // namespace

ASSET(AudioClip, LoadClip, ".wav");

}  // namespace engine
