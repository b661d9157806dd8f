/*
 * Checks sound both by the state of its sources and by the samples that come out. The plain
 * fixture looks at clips, voices and playlists without providing a device, while the two fixtures
 * derived from it provide a loopback device whose mix can be measured. Game time and device time
 * move separately: a frame carries changes over to the voices, and Mix then plays the device on. A
 * test that listens must therefore run a frame before it mixes, unless it means to hear the levels
 * as they were.
 */
#include <numeric>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_library.h"
#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// The root mean square of one channel, with 1 for full scale.
float Loudness(const std::vector<std::int16_t>& samples, std::size_t channel = 0, std::size_t channels = 1) {
  double sum = 0;
  for (std::size_t i = channel; i < samples.size(); i += channels) sum += samples[i] * samples[i];
  // Only one channel was summed, so the mean is over size / channels samples. A steady 16384 gives
  // 0.5, and empty input gives NaN, which passes no greater or less comparison.
  return static_cast<float>(std::sqrt(sum * channels / samples.size()) / 32768);
}

/// All of a clip's samples, read from its file if it is streamed.
std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
  if (!clip.IsStreamed()) return clip.samples;
  std::vector<std::int16_t> samples(clip.frames * clip.channels + 2);  // room to see that nothing follows
  // Read tells how many samples it wrote, so the vector shrinks to what the file holds. A file
  // longer than its stated length ends up too large and is caught by the caller's size check.
  samples.resize(AudioStream(clip).Read(samples));
  return samples;
}

/// How sharply the first channel bends at each sample, the clip's end running on into its start: a click
/// bends far more sharply than the sound around it. Gives the bend where the clip comes round, and the one
/// that only a thousandth of the others pass.
std::pair<int, int> BendsAtTheSeam(const std::vector<std::int16_t>& samples, std::size_t channels) {
  // Needs at least one sample, since the ends of the list are read below.
  std::vector<int> wave;
  for (std::size_t i = 0; i < samples.size(); i += channels) wave.push_back(samples[i]);
  std::vector<int> bends(wave.size());
  // The bend is the second difference: 10, 12, 14 gives 10 - 24 + 14 = 0, while 10, 12, 100 gives
  // 86. Adding n before the remainder keeps the unsigned i - 1 from wrapping round at the first
  // sample.
  for (std::size_t i = 0, n = wave.size(); i < n; ++i)
    bends[i] = std::abs(wave[(i + n - 1) % n] - 2 * wave[i] + wave[(i + 1) % n]);
  // Has to be read before nth_element, which reorders the bends.
  const int seam = std::max(bends.front(), bends.back());
  // Of 44100 bends this is index 44055, with 44 ranked above it.
  const auto rare = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
  std::ranges::nth_element(bends, rare);
  return {seam, *rare};
}

class AudioTest : public test::WorldTest {
 protected:
  void ChangeScene() {
    LoadScene("Empty");
    Frames(2);
  }

  AudioTest() { AddFile("Scenes/Empty.scene.yaml", "children: []"); }
};

TEST_F(AudioTest, NoSoundIsSilentClippedLopsidedOrClicks) {
  const std::vector<std::string> paths = ListAssets<AudioClip>("Sounds/");
  // An empty listing would let the loop below pass without checking a thing.
  ASSERT_GT(paths.size(), 50u);
  for (const std::string& path : paths) {
    const std::shared_ptr<AudioClip> clip = Load<AudioClip>(path);
    const std::vector<std::int16_t> samples = SamplesOf(*clip);
    EXPECT_EQ(samples.size(), clip->frames * clip->channels) << path;
    const auto [low, high] = std::ranges::minmax(samples);
    // A mean far from zero shows a wave that sits to one side of rest.
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    EXPECT_GT(Loudness(samples), 0.01f) << path;
    // Negating a sample promotes it to int, so -32768 becomes 32768 instead of overflowing.
    EXPECT_LT(std::max<int>(-low, high), 30000) << path;
    EXPECT_LT(std::abs(mean), 700) << path;
    // A sound that ends at rest starts at rest; any other is a loop, and comes round smoothly.
    if (std::abs(samples.back()) < 300) {
      EXPECT_LT(std::abs(samples.front()), 1000) << path;
    } else {
      const auto [seam, rare] = BendsAtTheSeam(samples, clip->channels);
      // The limit comes from the clip itself, so a harsh sound may bend more at its join than a
      // soft one.
      EXPECT_LT(seam, rare) << path;
    }
  }
}

TEST_F(AudioTest, TheLibraryNamesOnlyClipsThatExist) {
  for (const auto& entry : SoundLibrary::Get().sounds) EXPECT_TRUE(Sounds().Play(entry.first)) << entry.first;
  for (const auto& entry : SoundLibrary::Get().playlists) {
    for (const std::string& clip : entry.second.clips)
      EXPECT_TRUE(TryLoad<AudioClip>("Sounds/Music/" + clip));
  }
}

TEST_F(AudioTest, MusicIsReadAsItPlaysAndLetGoWhenNobodyPlaysItWhileSoundEffectsStay) {
  std::shared_ptr<AudioClip> music = Load<AudioClip>("Sounds/Music/Radio1");
  EXPECT_TRUE(music->IsStreamed() && music->samples.empty()) << "nothing is decoded where nothing is heard";
  EXPECT_EQ(music->Seconds(), 60);
  EXPECT_FALSE(Load<AudioClip>("Sounds/Skid")->IsStreamed());
  // Weak pointers watch the clips without keeping them alive.
  const std::weak_ptr<AudioClip> heldMusic = music, effect = Load<AudioClip>("Sounds/Skid");
  EXPECT_EQ(Load<AudioClip>("Sounds/Music/Radio1"), music);
  music.reset();
  EXPECT_TRUE(heldMusic.expired());
  EXPECT_FALSE(effect.expired());

  Playlists().Start("InGame");  // a faded track goes too
  // The pointer that Load gives is gone at the end of this line, so from here on only the playlist
  // holds the track, until it has faded out for Radio3.
  const std::weak_ptr<AudioClip> first = Load<AudioClip>("Sounds/Music/Radio1");
  Playlists().PlayClip("Radio3");
  Seconds(1);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(Playlists().ClipName(), "Radio3");
}

TEST_F(AudioTest, BadSoundsAreErrors) {
  // Begins as a wave file does but breaks off before any format or sound data.
  AddFile("Sounds/Torn.wav", "RIFF....WAVE");
  EXPECT_THROW(Load<AudioClip>("Sounds/Torn"), DataError);
  // Unlike a broken file, an unknown name does not throw: no source comes back and one line is
  // logged.
  EXPECT_FALSE(Sounds().Play("Nothing"));
  EXPECT_EQ(Logged("no sound named \"Nothing\""), 1);
}

TEST_F(AudioTest, ASilentVoiceLastsAsLongAsItsClipWould) {
  const auto source = Make<AudioSource>("AudioSource: {clip: Sounds/Skid, pitch: 2}");  // two seconds long
  // After the delay of 1 second the clip takes 2 / 2 = 1 second. At 1.5 half of it is left, and
  // the paused 5 seconds do not count. Another 0.4 leaves 0.1, which the last 0.2 runs past.
  source->PlayAfter(1);
  Seconds(1.5);
  source->Pause();
  Seconds(5);
  EXPECT_FALSE(source->IsPlaying());
  source->Unpause();
  Seconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2);
  // Unpausing must not revive a voice that has come to its own end.
  source->Unpause();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VoicesAreLimitedAndEndWithTheSceneWhileMusicGoesOn) {
  const Ref<AudioSource> first = Sounds().Play("Crash");
  // Without a frame in between, the next request would be merged with this one instead of taking a
  // second voice.
  Frames();
  EXPECT_NE(Sounds().Play("Crash"), first);
  Frames();
  EXPECT_EQ(Sounds().Play("Crash"), first) << "the third takes over the oldest";

  Sounds().Play("police");
  Playlists().Start("Cover");
  // Shows that police goes on for this long by itself, so that its end below is the work of the
  // scene change.
  Seconds(5);
  EXPECT_TRUE(Sounds().IsPlaying("police"));
  ChangeScene();
  EXPECT_FALSE(Sounds().IsPlaying("police"));
  EXPECT_TRUE(Playlists().IsPlaying());

  Sounds().Play("police");
  Sounds().StopEverything();
  EXPECT_FALSE(Sounds().IsPlaying("police") || Playlists().IsPlaying());
}

TEST_F(AudioTest, ASoundAskedForAgainInTheSameFrameIsHeardOnce) {
  const Ref<Object> bay = Make("{}");
  const Ref<AudioSource> first = Sounds().Play("checkpoint", {.volume = 0.5f});
  EXPECT_EQ(Sounds().Play("checkpoint"), first);
  EXPECT_EQ(first->volume, 1) << "at the louder volume";
  // A delay or a place of its own makes it a different sound, so neither is merged with the first.
  EXPECT_NE(Sounds().Play("checkpoint", {.delay = 1}), first);
  EXPECT_NE(Sounds().Play("checkpoint", {.at = bay}), first);
  Frames();
  EXPECT_NE(Sounds().Play("checkpoint"), first);
}

TEST_F(AudioTest, APlaylistMovesOnButAChosenStationStays) {
  fps = 10;
  Playlists().Start("InGame");
  // Radio1 lasts 60 seconds, so the list has just moved on.
  Seconds(61);
  EXPECT_EQ(Playlists().ClipName(), "Radio2");
  Playlists().PlayClip("Radio3");
  Playlists().Start("");
  // Longer than it took the list to move on above, yet the station picked by hand stays.
  Seconds(70);
  EXPECT_EQ(Playlists().ClipName(), "Radio3");
  Playlists().Stop();
  Seconds(1);
  EXPECT_FALSE(Playlists().IsPlaying());
}

TEST_F(AudioTest, EventSoundsAnswerTheTweenMessages) {
  // Only the showing sound is named, so the hiding message must pass in silence.
  const Ref<Object> panel = Make("EventSounds: {show: PanelShow}");
  panel->Send("KAVOUIHide");
  panel->Send("KAVOUIShow");
  EXPECT_TRUE(Sounds().IsPlaying("PanelShow"));
  EXPECT_FALSE(Sounds().IsPlaying("PanelHide"));
}

class MixTest : public AudioTest {
 protected:
  /// The loudness on the left and on the right, once the last change has settled.
  Vec2 Listen() {
    // The frame hands changes to the device. The first 0.1 seconds are mixed and dropped, so that
    // a level still gliding to its new value is not measured.
    Frames();
    device.Mix(0.1f);
    const std::vector<std::int16_t> mix = device.Mix(0.2f);
    return {Loudness(mix, 0, 2), Loudness(mix, 1, 2)};
  }
  // Takes both sides together. The limit is above zero because dither leaves a faint trace even in
  // silence.
  bool IsSilent() { return Length(Listen()) < 1e-3f; }

  // Must stay ahead of the members below: they are initialised in order, and the motor starts to
  // play as soon as it is made.
  LoopbackDevice& device = Provide<AudioDevice>(OpenLoopbackDevice());
  Ref<Object> camera = Make("Camera: {}");
  Ref<AudioSource> motor = Make<AudioSource>(R"(
    at: [10, 0, 0]
    AudioSource: {clip: Sounds/EngineHigh, loop: true, playOnEnable: true, spatialBlend: 1}
  )");
};

TEST_F(MixTest, ASourceIsHeardOnItsSideAndFadesWithDistance) {
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 0.05f);
  EXPECT_GT(near.y, 3 * near.x);

  // Facing the other way puts the motor on the left, and the move takes it from 10 to 40 units
  // away.
  camera->SetAngles({0, 180, 0});
  camera->SetPosition({-30, 0, 0});
  const Vec2 turned = Listen();
  EXPECT_GT(turned.x, 3 * turned.y);
  EXPECT_LT(turned.x, near.y / 2);

  camera->SetPosition({-200, 0, 0});
  EXPECT_TRUE(IsSilent());
}

TEST_F(MixTest, AStoredVolumeOfZeroSilencesItsBusAlone) {
  StoreVolume(Bus::Effects, 0);
  // Both this and the motor go through the effects bus, so sound can only return with the playlist
  // started below.
  Sounds().Play("police");
  EXPECT_TRUE(IsSilent());
  Playlists().Start("Cover");
  EXPECT_FALSE(IsSilent());
}

TEST_F(MixTest, TheGameIsQuietInTheBackgroundAndUnderAnAd) {
  SetAppPaused(true);
  EXPECT_TRUE(IsSilent());
  SetAppPaused(false);
  EXPECT_FALSE(IsSilent());

  const Ref<Object> ad = NewObject("Ad");
  SuspendAllBut(ad);
  EXPECT_TRUE(IsSilent());
  // Destroying the exempt object is enough to end the suspension; nothing else resumes the game.
  ad->DestroyNow();
  EXPECT_FALSE(IsSilent());
}

TEST_F(MixTest, AFadeInRisesFromSilenceAndTurnsAFadeOutBackWithoutStartingAgain) {
  // As Listen does, but without a frame: the level stays as it is while the device mixes.
  const auto heard = [&] {
    device.Mix(0.1f);
    return Loudness(device.Mix(0.2f), 1, 2);
  };
  // Later levels are taken as shares of this one, so the clip's own loudness drops out.
  const float full = heard();
  motor->Stop();
  motor->FadeIn(1);
  Frames();
  EXPECT_LT(heard(), 1e-3f);
  Seconds(0.5);
  EXPECT_NEAR(heard() / full, 0.5f, 0.1f);
  Seconds(0.6);
  EXPECT_NEAR(heard() / full, 1, 0.1f);

  motor->FadeOut(1);
  Seconds(0.5);
  // The fade out has got halfway, so this one must climb on from 0.5. A fresh start would be close
  // to silent in the next measurement.
  motor->FadeIn(1);
  Frames();
  EXPECT_NEAR(heard() / full, 0.5f, 0.1f);
  Seconds(0.6);
  EXPECT_NEAR(heard() / full, 1, 0.1f);
}

TEST_F(MixTest, AVoiceEndsWithItsClipOrItsFade) {
  Sounds().Play("Button");
  motor->FadeOut(0.1f);
  // Plays 0.3 seconds through the device, and the wait after it outlasts the 0.1 second fade, so
  // both ways of ending have had their time.
  Listen();
  Seconds(0.2);
  EXPECT_FALSE(Sounds().IsPlaying("Button") || motor->IsPlaying());
  EXPECT_TRUE(IsSilent());
}

/// The mixer dithers, so that no two mixes of one sound are quite alike.
constexpr int kDither = 4;

/// Of two mixes of the same length.
int LargestDifference(const std::vector<std::int16_t>& mix, const std::vector<std::int16_t>& other) {
  // Mixes of unequal length count as far apart, which also keeps the loop from reading past the
  // shorter one.
  if (mix.size() != other.size()) return INT16_MAX;
  int largest = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) largest = std::max(largest, std::abs(mix[i] - other[i]));
  return largest;
}

class StreamTest : public AudioTest {
 protected:
  /// What is heard over so many frames, one at a time.
  std::vector<std::int16_t> Record(int frames) {
    std::vector<std::int16_t> mix;
    for (int frame = 0; frame < frames; ++frame) {
      // One frame, then exactly one frame's worth of sound, so that game and device keep step and
      // a streamed source gets its turn to read on.
      Frames();
      const std::vector<std::int16_t> heard = device.Mix(1.0f / static_cast<float>(fps));
      mix.insert(mix.end(), heard.begin(), heard.end());
    }
    return mix;
  }

  /// A copy of the clip that is decoded whole, as short sounds are.
  std::shared_ptr<AudioClip> Whole(const std::shared_ptr<AudioClip>& clip) {
    auto whole = std::make_shared<AudioClip>(*clip);
    whole->samples = SamplesOf(*clip);
    // With no file to stream from, the copy counts as decoded and plays from its samples. The clip
    // passed in stays streamed.
    whole->streamedFrom.clear();
    return whole;
  }

  LoopbackDevice& device = Provide<AudioDevice>(OpenLoopbackDevice());
  Ref<AudioSource> source = Make<AudioSource>("AudioSource: {}");
  std::shared_ptr<AudioClip> music = Load<AudioClip>("Sounds/Music/Gift");  // 24 seconds
};

TEST_F(StreamTest, AStreamedLoopSoundsAsTheWholeClipAndComesRoundWithoutAGap) {
  ASSERT_TRUE(music->IsStreamed());
  // Two seconds more than the clip, so that the recording runs on past the point where it comes
  // round.
  const int frames = 26 * fps;
  std::vector<std::vector<std::int16_t>> heard;
  // The whole clip comes first and is the measure for the two streamed runs.
  for (const auto& clip : {Whole(music), music, music}) {
    source->clip = clip;
    source->loop = true;
    source->Play();
    // The last plays out in one long stretch, with no frame to read on in.
    if (heard.size() < 2) {
      heard.push_back(Record(frames));
    } else {
      Frames();
      heard.push_back(device.Mix(static_cast<float>(frames) / static_cast<float>(fps)));
    }
    source->Stop();
    // Lets the stopped voice die away, so that nothing of it leaks into the next recording.
    Record(1);
  }
  // 24 seconds of 44100 frames in two channels: sample 2116800 is the first of the second round.
  const std::size_t seam = 24 * 44100 * 2;
  // Half a second on either side of the seam must be audible, or the comparisons below might only
  // match silence with silence.
  EXPECT_GT(Loudness({heard[0].begin() + seam - 44100, heard[0].begin() + seam + 44100}), 0.02f);
  EXPECT_LE(LargestDifference(heard[1], heard[0]), kDither) << "frame by frame";
  EXPECT_LE(LargestDifference(heard[2], heard[0]), kDither) << "in one stretch";
}

TEST_F(StreamTest, AStreamedClipPausesResumesAndEndsAsTheWholeClipWould) {
  std::vector<std::vector<std::int16_t>> heard;
  std::vector<int> lasted;  // in frames
  for (const auto& clip : {Whole(music), music}) {
    source->clip = clip;
    source->pitch = 1.25f;
    source->volume = 0.8f;
    source->Play();
    // This reference and the next hold for this pass only, as the next emplace_back may move the
    // elements.
    std::vector<std::int16_t>& mix = heard.emplace_back();
    int& frames = lasted.emplace_back();
    // The bound of 30 seconds ends the loop even if the voice never stops.
    for (; !source->IsStopped() && frames < 30 * fps; ++frames) {
      if (frames == 3 * fps) source->Pause();
      if (frames == 4 * fps) source->Unpause();
      const std::vector<std::int16_t> next = Record(1);
      mix.insert(mix.end(), next.begin(), next.end());
    }
  }
  EXPECT_EQ(lasted[1], lasted[0]);
  // At pitch 1.25 the clip takes 24 / 1.25 = 19.2 seconds, and the pause adds 1.
  EXPECT_NEAR(lasted[1], (24 / 1.25 + 1) * fps, 2);
  EXPECT_LE(LargestDifference(heard[1], heard[0]), kDither);
  const auto second = [&](int at) {
    return Loudness({heard[1].begin() + at * 88200, heard[1].begin() + (at + 1) * 88200});
  };
  EXPECT_GT(second(2), 0.02f);
  // Leaves out the first 0.05 seconds of the pause, in which the level may still be falling.
  EXPECT_LT(Loudness({heard[1].begin() + 3 * 88200 + 4410, heard[1].begin() + 4 * 88200}), 1e-4f);
  EXPECT_GT(second(4), 0.02f);
  // The clip ends at 20.2 seconds, so this second must still be full of sound.
  EXPECT_GT(second(19), 0.02f);
}

}  // namespace
}  // namespace engine
