/*
 * Every file in the device's streaming folder is opened as a video and checked for length, size,
 * pictures and sound.
 */
#include <filesystem>

#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/video/video_file.h"
#include "support/world_test.h"

namespace engine {
namespace {

using ShippedVideos = test::WorldTest;

// What the build renders from content/Streaming: a few seconds each, small, with pictures and a tone.
TEST_F(ShippedVideos, AreShortSmallAndHaveTheirPicturesAndSound) {
  const std::vector<files::Entry> shipped = files::List(TheDevice().StreamingFolder().string());
  // An empty folder would otherwise pass, since the loop would check nothing.
  ASSERT_GE(shipped.size(), 3u);
  for (const files::Entry& file : shipped) {
    SCOPED_TRACE(file.name);
    EXPECT_TRUE(file.name.ends_with(".mp4"));
    EXPECT_LT(std::filesystem::file_size(file.path), 100'000u);
    VideoFile video(file.path);
    // At the 15 frames a second used below, this is 2 to 6 seconds.
    EXPECT_GE(video.FrameCount(), 30);
    EXPECT_LE(video.FrameCount(), 90);
    ASSERT_TRUE(video.NextFrame());
    const Bitmap picture = video.Picture();
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 180);
    const std::shared_ptr<AudioClip> sound = video.DecodeSound();
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->Seconds(), video.FrameCount() / 15.0, 0.1);
    const auto [low, high] = std::ranges::minmax(sound->samples);
    EXPECT_GT(high, 3000);
    // Loud enough to hear, yet short of the 16-bit limit of 32767. As an int, even -32768 can be
    // negated.
    EXPECT_LT(std::max<int>(-low, high), 30000);
  }
}

}  // namespace
}  // namespace engine
