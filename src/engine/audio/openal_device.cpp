#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <stdexcept>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

constexpr int kLoopbackRate = 44100;
constexpr float kLowestPitch = 0.01f;
/// A streamed voice has this many buffers, each of this share of a second: it is read a second ahead, which
/// outlasts a frame that loads a level.
constexpr std::size_t kStreamBuffers = 4;
constexpr int kStreamBuffersASecond = 4;
/// In frames of the loopback device.
constexpr ALCsizei kMixPiece = kLoopbackRate / 10;

#ifdef __linux__
void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}
#endif

/// OpenAL and the ALSA library it drives print their own errors to the terminal, such as each device that
/// they try and cannot open. The game says in its own words what it could not do.
void QuietenSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);  // one that the player sets still holds
#ifdef __linux__
  // Loaded here as OpenAL loads it, so both reach the same library; it stays loaded for the handler.
  using ErrorHandler = decltype(&SayNothing);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(SayNothing);
  }
#endif
}

class StreamedVoice;

/// An open device with its context made current.
class Context {
 public:
  Context(ALCdevice* opened, const ALCint* attributes)
      : device(opened, alcCloseDevice),
        context(opened ? alcCreateContext(opened, attributes) : nullptr, alcDestroyContext) {
    if (!context) return;
    alcMakeContextCurrent(context.get());
    alDistanceModel(AL_NONE);  // the engine works out gain and pan itself
  }
  ~Context() {
    if (context && alcGetCurrentContext() == context.get()) alcMakeContextCurrent(nullptr);
  }

  bool IsOpen() const { return context != nullptr; }
  ALCdevice* Device() const { return device.get(); }

  std::vector<StreamedVoice*> streams;  ///< those that play on it, for a loopback device to read ahead

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

/// Buffers of the device's: its copy of a clip, or the few that a stream takes turns with.
class Buffers {
 public:
  Buffers(std::shared_ptr<Context> owner, std::size_t count) : context(std::move(owner)), ids(count) {
    alGenBuffers(static_cast<ALsizei>(ids.size()), ids.data());
  }
  Buffers(const Buffers&) = delete;
  ~Buffers() { alDeleteBuffers(static_cast<ALsizei>(ids.size()), ids.data()); }

  const std::vector<ALuint>& Ids() const { return ids; }

 private:
  std::shared_ptr<Context> context;
  std::vector<ALuint> ids;
};

void Fill(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
  alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), clip.rate);
}

/// One of the device's sources. If the device has none left, it is stopped from the start.
class Source {
 public:
  Source() { alGenSources(1, &id); }
  Source(const Source&) = delete;
  ~Source() { alDeleteSources(1, &id); }

  ALuint Id() const { return id; }
  /// One that could not be made reads as stopped and empty.
  ALint Get(ALenum property) const {
    ALint value = property == AL_SOURCE_STATE ? AL_STOPPED : 0;
    alGetSourcei(id, property, &value);
    return value;
  }

  void Apply(const VoiceSettings& settings) {
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    alSourcef(id, AL_GAIN, settings.gain);
    alSourcef(id, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSource3f(id, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));  // the listener faces -z

    const ALint state = Get(AL_SOURCE_STATE);
    if (settings.paused && state == AL_PLAYING) alSourcePause(id);
    if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(id);
  }

 private:
  ALuint id = 0;
};

/// Plays a clip that the device holds a copy of.
class OpenAlVoice : public Voice {
 public:
  OpenAlVoice(std::shared_ptr<Buffers> clip, const VoiceSettings& settings) : buffer(std::move(clip)) {
    alSourcei(source.Id(), AL_BUFFER, static_cast<ALint>(buffer->Ids().front()));
    Apply(settings);
  }

  void Update(const VoiceSettings& settings, float) override { Apply(settings); }
  bool Finished() const override { return source.Get(AL_SOURCE_STATE) == AL_STOPPED; }

 private:
  void Apply(const VoiceSettings& settings) {
    alSourcei(source.Id(), AL_LOOPING, settings.loop);
    source.Apply(settings);
  }

  std::shared_ptr<Buffers> buffer;
  Source source;  // goes first, as it must let go of the buffer
};

/// Plays a long clip as it is read from its file: each of a few short buffers, once played, is filled with
/// what follows and queued again. A loop is joined here, sample to sample.
class StreamedVoice : public Voice {
 public:
  StreamedVoice(std::shared_ptr<Context> owner, std::shared_ptr<const AudioClip> played,
                const VoiceSettings& settings)
      : context(std::move(owner)),
        clip(std::move(played)),
        stream(*clip),
        buffers(context, kStreamBuffers),
        idle(buffers.Ids()),
        chunk(static_cast<std::size_t>(clip->rate / kStreamBuffersASecond * clip->channels)),
        loops(settings.loop) {
    context->streams.push_back(this);
    Refill();
    source.Apply(settings);
  }
  StreamedVoice(const StreamedVoice&) = delete;
  ~StreamedVoice() override { std::erase(context->streams, this); }

  void Update(const VoiceSettings& settings, float) override {
    loops = settings.loop;
    Refill();
    // One that ran dry during a long frame goes on from where it stopped.
    if (source.Get(AL_SOURCE_STATE) == AL_STOPPED && source.Get(AL_BUFFERS_QUEUED) > 0)
      alSourceRewind(source.Id());
    source.Apply(settings);
  }
  bool Finished() const override {
    return source.Get(AL_SOURCE_STATE) == AL_STOPPED && source.Get(AL_BUFFERS_QUEUED) == 0;
  }

  /// Fills and queues again each buffer that has been played.
  void Refill() {
    const auto played = static_cast<std::size_t>(source.Get(AL_BUFFERS_PROCESSED));
    idle.resize(idle.size() + played);
    alSourceUnqueueBuffers(source.Id(), static_cast<ALsizei>(played), idle.data() + idle.size() - played);
    while (!idle.empty()) {
      const std::size_t filled = ReadOn();
      if (filled == 0) return;
      Fill(idle.back(), *clip, std::span(chunk).first(filled));
      alSourceQueueBuffers(source.Id(), 1, &idle.back());
      idle.pop_back();
    }
  }

 private:
  /// A buffer's worth, or what is left of a clip that does not loop.
  std::size_t ReadOn() {
    std::size_t filled = stream.Read(chunk);
    while (loops && filled < chunk.size()) {
      stream.Rewind();
      const std::size_t more = stream.Read(std::span(chunk).subspan(filled));
      if (more == 0) break;  // the file has been emptied
      filled += more;
    }
    return filled;
  }

  std::shared_ptr<Context> context;
  std::shared_ptr<const AudioClip> clip;
  AudioStream stream;
  Buffers buffers;
  std::vector<ALuint> idle;         // the buffers that are not queued
  std::vector<std::int16_t> chunk;  // one buffer's samples, on their way to the device
  bool loops;
  Source source;  // goes first, as it must let go of the buffers
};

/// Starts voices on a context, and keeps a clip's buffer for as long as the clip exists.
template <class Interface>
class OpenAlDevice : public Interface {
 public:
  explicit OpenAlDevice(std::shared_ptr<Context> opened) : context(std::move(opened)) {}

  std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) override {
    if (clip->IsStreamed()) return std::make_unique<StreamedVoice>(context, std::move(clip), settings);
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
    std::shared_ptr<Buffers>& buffer = buffers[clip];
    if (!buffer) {
      buffer = std::make_shared<Buffers>(context, 1);
      Fill(buffer->Ids().front(), *clip, clip->samples);
    }
    return std::make_unique<OpenAlVoice>(buffer, settings);
  }

 protected:
  std::shared_ptr<Context> context;

 private:
  std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<Buffers>, std::owner_less<>> buffers;
};

class OpenAlLoopback : public OpenAlDevice<LoopbackDevice> {
 public:
  using OpenAlDevice::OpenAlDevice;

  std::vector<std::int16_t> Mix(float seconds) override {
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    // Streams are read only a little ahead, so a long stretch is mixed in pieces, reading on between them.
    for (ALCsizei done = 0; done < frames; done += kMixPiece) {
      for (StreamedVoice* stream : context->streams) stream->Refill();
      alcRenderSamplesSOFT(context->Device(), &samples[static_cast<std::size_t>(done) * 2],
                           std::min(kMixPiece, frames - done));
    }
    return samples;
  }
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers(bool libraryLogs) {
  if (!libraryLogs) QuietenSoundLibraries();
  auto context = std::make_shared<Context>(alcOpenDevice(nullptr), nullptr);
  if (!context->IsOpen()) return nullptr;
  return std::make_unique<OpenAlDevice<AudioDevice>>(std::move(context));
}

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_SHORT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackRate,
                                0};
  auto context = std::make_shared<Context>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  if (!context->IsOpen()) throw std::runtime_error("OpenAL has no loopback device");
  return std::make_unique<OpenAlLoopback>(std::move(context));
}

}  // namespace engine
