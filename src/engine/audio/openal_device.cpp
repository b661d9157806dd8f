#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

constexpr int kLoopbackRate = 44100;
constexpr float kLowestPitch = 0.01f;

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

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

/// The device's copy of a clip.
class Buffer {
 public:
  Buffer(std::shared_ptr<Context> owner, const AudioClip& clip) : context(std::move(owner)) {
    alGenBuffers(1, &id);
    alBufferData(id, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.rate);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &id); }

  ALint Id() const { return static_cast<ALint>(id); }

 private:
  std::shared_ptr<Context> context;
  ALuint id = 0;
};

/// If the device has no source left, the voice is over at once.
class OpenAlVoice : public Voice {
 public:
  OpenAlVoice(std::shared_ptr<Buffer> clip, const VoiceSettings& settings) : buffer(std::move(clip)) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, buffer->Id());
    Apply(settings);
  }
  OpenAlVoice(const OpenAlVoice&) = delete;
  ~OpenAlVoice() override { alDeleteSources(1, &source); }

  void Update(const VoiceSettings& settings, float) override { Apply(settings); }
  bool Finished() const override { return State() == AL_STOPPED; }

 private:
  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  void Apply(const VoiceSettings& settings) {
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));  // the listener faces -z
    alSourcei(source, AL_LOOPING, settings.loop);

    const ALint state = State();
    if (settings.paused && state == AL_PLAYING) alSourcePause(source);
    if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
  }

  std::shared_ptr<Buffer> buffer;
  ALuint source = 0;
};

/// Starts voices on a context, and keeps a clip's buffer for as long as the clip exists.
template <class Interface>
class OpenAlDevice : public Interface {
 public:
  explicit OpenAlDevice(std::shared_ptr<Context> opened) : context(std::move(opened)) {}

  std::unique_ptr<Voice> Start(std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) override {
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
    std::shared_ptr<Buffer>& buffer = buffers[clip];
    if (!buffer) buffer = std::make_shared<Buffer>(context, *clip);
    return std::make_unique<OpenAlVoice>(buffer, settings);
  }

 protected:
  std::shared_ptr<Context> context;

 private:
  std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<Buffer>, std::owner_less<>> buffers;
};

class OpenAlLoopback : public OpenAlDevice<LoopbackDevice> {
 public:
  using OpenAlDevice::OpenAlDevice;

  std::vector<std::int16_t> Mix(float seconds) override {
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(context->Device(), samples.data(), frames);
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
