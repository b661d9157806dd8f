/*
 * Loads sounds through libsndfile, either decoded whole or as a header whose samples an
 * AudioStream reads later. Both ways open the file through the same checks, and failures there
 * become a DataError that names the file. A stream opens the file anew, so it has its own read
 * position.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/content/assets.h"

namespace engine {
namespace {

// Counted in frames, not seconds: 28,800,000 last ten minutes at 48 kHz, and longer at lower
// rates.
constexpr sf_count_t kMaxFrames = 48000 * 600;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

DataError Failure(const std::string& file, const char* why) {
  return DataError(fmt::format("{}: {}", file, why));
}

/// The file, open at its first sample, with what its header says of it.
SoundFile Open(const std::string& file, SF_INFO& info) {
  SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw Failure(file, sf_strerror(nullptr));
  if (info.channels > 2) throw Failure(file, "a sound has one or two channels");
  if (info.frames <= 0 || info.frames > kMaxFrames) throw Failure(file, "the sound is empty or too long");
  return sound;
}

/// Reads only the header of a long clip: it is decoded as it plays, and never where nothing is heard.
std::shared_ptr<AudioClip> LoadClip(const AssetSource& source) {
  const std::string file = source.file.string();
  SF_INFO info{};
  const SoundFile sound = Open(file, info);
  auto clip = std::make_shared<AudioClip>();
  clip->frames = static_cast<std::size_t>(info.frames);
  clip->channels = info.channels;
  clip->rate = info.samplerate;
  // Needs the frames and channels set above. Stereo takes 4 bytes a frame, so up to 524,288
  // frames, about 11.9 seconds at 44.1 kHz, are decoded here.
  if (!clip->StaysLoaded()) {
    clip->streamedFrom = file;
    return clip;
  }
  clip->samples.resize(clip->frames * clip->channels);
  if (sf_readf_short(sound.get(), clip->samples.data(), info.frames) != info.frames) {
    throw Failure(file, "the sound is cut short");
  }
  return clip;
}

}  // namespace

ASSET(AudioClip, LoadClip, ".wav");

struct AudioStream::File {
  SoundFile sound;
};

AudioStream::AudioStream(const AudioClip& clip) : channels(clip.channels) {
  SF_INFO info{};
  file = std::make_unique<File>(Open(clip.streamedFrom, info));
  // Read divides by the clip's channel count, so the file must still have the same.
  if (info.channels != clip.channels) throw Failure(clip.streamedFrom, "the sound has changed");
}

// Defined here because File is incomplete in the header.
AudioStream::~AudioStream() = default;

std::size_t AudioStream::Read(std::span<std::int16_t> samples) {
  // The library counts frames: room for 8 stereo samples asks for 4, and 3 frames read are
  // reported as 6 samples.
  const sf_count_t frames = sf_readf_short(file->sound.get(), samples.data(), std::ssize(samples) / channels);
  return static_cast<std::size_t>(std::max<sf_count_t>(frames, 0)) * channels;
}

void AudioStream::Rewind() { sf_seek(file->sound.get(), 0, SEEK_SET); }

}  // namespace engine
