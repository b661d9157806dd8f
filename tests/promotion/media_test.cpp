/*
 * Tests how media are fetched, checked against their digest, cached, pruned and asked for again. A
 * test registers bytes with the test server, gets a loader for them from the manager, and runs
 * frames until the loader's state is final. Files in the cache folder outlast Relaunch, and
 * request counts tell a cached medium from a fetched one.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/core.h"
#include "engine/net/digest.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/net/json_custom.h"
#include "promotion/promotion_test.h"

namespace PromotSystem {
namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using State = PromotResourceInfoLoaderState;
using testing::ElementsAre;

class MediaTest : public PromotionTest {
 protected:
  // Registers the bytes and returns their description. A second call with the same id replaces the
  // server's answer, which lets a test change a medium or mend it.
  PromotResponseResourceInfo Medium(const std::string& id,
                                    const std::string& bytes = test::PromotionServer::kPng) {
    return *JsonCustom::ToObject<PromotResponseResourceInfo>(server.Medium(id, 0, bytes));
  }
  // Passing true starts a loader where there is none; the last test passes false to look one up,
  // which yields null if there is none.
  static LoaderPtr Ask(const PromotResponseResourceInfo& medium) {
    return Manager().downloads.GetResourceLoader(true, &medium);
  }
  LoaderPtr Load(const PromotResponseResourceInfo& medium) {
    const LoaderPtr loader = Ask(medium);
    Settle();
    return loader;
  }
  static std::string InCache(const std::string& name) { return PromotCache::CachesDir() + name; }
  static std::vector<std::string> CachedNames() {
    std::vector<std::string> names;
    for (const files::Entry& file : files::List(PromotCache::CachesDir())) names.push_back(file.name);
    return names;
  }
};

TEST_F(MediaTest, AtMostFiveDownloadsRunAtOnce) {
  server.Hold("/media/");
  std::vector<LoaderPtr> loaders;
  for (int number = 0; number < 8; ++number) loaders.push_back(Ask(Medium(std::to_string(number))));
  WaitForRequests("/media/", 5);
  EXPECT_EQ(loaders[5]->state, State::DelayInRequesting);

  const auto changed = Medium("0", "changed while it is being fetched");
  Ask(changed);
  server.AnswerWith("/media/1", {"", 500});
  server.Release("/media/");
  // A loader still at None counts as unfinished. The limit is checked on each pass, so it must
  // hold while the queue drains and not just at its start.
  WaitFor([&] {
    EXPECT_LE(RequestsUnderWay(), 5);
    return std::ranges::none_of(
        loaders, [](const LoaderPtr& one) { return one->InRequesting() || one->state == State::None; });
  });
  EXPECT_EQ(std::ranges::count(loaders, State::Success, &PromotResourceInfoLoader::state), 7);
  EXPECT_EQ(server.Count("/media/1"), 1);
}

TEST_F(MediaTest, ADownloadBecomesAPictureAndServesLaterRunsFromTheCache) {
  const auto medium = Medium("7");
  EXPECT_EQ(Load(medium)->GetSprite()->Size(), engine::Vec2(2, 1));
  Relaunch();
  const LoaderPtr cached = Load(medium);
  EXPECT_EQ(cached->GetFilePath(), InCache("0_7.png"));
  EXPECT_TRUE(cached->GetSprite());
  EXPECT_EQ(server.Count("/media/"), 1);
}

TEST_F(MediaTest, ALargeCachedMediumIsReadAndCheckedBesideTheFrames) {
  using Clock = std::chrono::steady_clock;
  const std::string bytes(PromotCache::kMaxFileBytes, 'v');
  const auto medium = Medium("large", bytes);
  files::Write(InCache("0_large.png"), bytes);
  // Measures the whole read and digest in one go. The loader must do the same work without a frame
  // that takes a quarter of this time.
  const auto start = Clock::now();
  EXPECT_EQ(engine::Md5Hex(files::Read(InCache("0_large.png"))), medium.md5);
  const auto inOneFrame = Clock::now() - start;

  const LoaderPtr loader = Ask(medium);
  Clock::duration longestFrame{};
  for (const auto deadline = Clock::now() + std::chrono::seconds(30); loader->InRequesting();) {
    ASSERT_LT(Clock::now(), deadline);
    const auto frameStart = Clock::now();
    Frames();
    longestFrame = std::max(longestFrame, Clock::now() - frameStart);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(loader->state, State::Success);
  EXPECT_EQ(server.Count("/media/"), 0);
  EXPECT_LT(longestFrame, inOneFrame / 4);
}

TEST_F(MediaTest, WrongBytesLeaveNoFileAndACardRetriesAfterTenSeconds) {
  const auto medium = Medium("7");
  server.AnswerWith("/media/7", {"tampered"});
  const LoaderPtr loader = Load(medium);
  EXPECT_EQ(loader->state, State::Failed);
  EXPECT_THAT(CachedNames(), ElementsAre());

  // Puts the right bytes back before the retry, which is still waiting at 9.5 seconds and has
  // begun by 10.5.
  Medium("7");
  Manager().downloads.StartReLoadFailResourceDatas(loader);
  Seconds(9.5f);
  EXPECT_EQ(loader->state, State::DelayInRequesting);
  Seconds(1);
  Settle();
  EXPECT_EQ(loader->state, State::Success);
}

TEST_F(MediaTest, DamagedAndOutdatedCachedFilesAreReplaced) {
  files::Write(InCache("0_7.png"), "damaged");
  EXPECT_TRUE(Load(Medium("7"))->GetSprite());
  EXPECT_EQ(files::Read(Load(Medium("7", "newer"))->GetFilePath()), "newer");

  auto unchecked = Medium("8");
  unchecked.md5 = "";
  files::Write(InCache("0_8.png"), "damaged");
  // Without a digest the damaged file is taken as it is and yields no picture. The next load then
  // fetches the medium again and replaces the file.
  EXPECT_FALSE(Load(unchecked)->GetSprite());
  EXPECT_TRUE(Load(unchecked)->GetSprite());
  EXPECT_EQ(files::Read(InCache("0_8.png")), server.kPng);
}

TEST_F(MediaTest, HostileNamesAreShownButNeverCached) {
  // With this folder in place, 0_/../../out.png would lead out of the cache.
  files::CreateFolder(InCache("0_"));
  // The length of 3 keeps the zero byte in the text. With 250 letters, "0_" and ".png" make 256
  // characters, one more than common file systems take; 249 make 255 and are cached below.
  for (const std::string& id : {std::string("/../../out"), std::string("a\\b"), std::string("a\nb"),
                                std::string("a\0b", 3), std::string(250, 'n')}) {
    auto medium = Medium("7");
    medium.resource_id = id;
    const LoaderPtr loader = Load(medium);
    EXPECT_TRUE(loader->GetSprite());
    EXPECT_EQ(loader->GetFilePath(), "");
  }
  EXPECT_THAT(CachedNames(), ElementsAre());
  EXPECT_FALSE(fs::exists(engine::TheDevice().dataFolder / "out.png"));
  EXPECT_NE(Load(Medium(std::string(249, 'n')))->GetFilePath(), "");
}

TEST_F(MediaTest, LocalFilesAreReachedNeitherByAddressNorByLink) {
  const std::string secret = engine::TheDevice().dataFolder / "private";
  files::Write(secret, "private");
  EXPECT_EQ(Load({.resource_id = "1", .name = "a.png", .url = "file://" + secret})->state, State::Failed);

  fs::create_symlink(secret, InCache("0_2.png"));
  auto linked = Medium("2");
  // No digest can now tell the linked file from the medium. The picture must come from the server,
  // and storing it must replace the link, not write through it.
  linked.md5 = "";
  EXPECT_TRUE(Load(linked)->GetSprite());
  EXPECT_EQ(files::Read(secret), "private");
}

TEST_F(MediaTest, PruningKeepsTheNewestMediaAndEveryForeignFile) {
  auto time = fs::file_time_type::clock::now();
  // Each file is an hour older than the one before it, so 4_a.mp4 is the oldest of the three
  // videos of type 4 and the one over the limit of 2.
  for (const char* name :
       {"4_c.mp4", "102_z.mp4", "4_b.mp4", "0_y.png", "4_a.mp4", "1_x.png", "notes.txt", "9_w.png"}) {
    files::Write(InCache(name), "bytes");
    fs::last_write_time(InCache(name), time -= std::chrono::hours(1));
  }
  PromotCache::ClaimCachesDirFiles(0, 0);
  EXPECT_EQ(CachedNames().size(), 8u);
  Manager().maxVideoCacheResourceCount = 2;
  Manager().maxImageCacheResourceCount = 1;
  StartUp();
  EXPECT_THAT(CachedNames(), ElementsAre("102_z.mp4", "4_b.mp4", "4_c.mp4", "9_w.png", "notes.txt"));
}

TEST_F(MediaTest, OnAndroidTheSharedFolderIsUsedWhileItCanBeMade) {
  const std::string root = engine::TheDevice().dataFolder;
  const auto folderOnAndroid = [&] {
    Relaunch();
    engine::TheDevice().system = engine::Device::System::Android;
    engine::TheDevice().dataFolder = root + "/Android/data";
    return PromotCache::CachesDir();
  };
  EXPECT_EQ(folderOnAndroid(), root + "/cachePromot/");
  fs::remove(root + "/cachePromot");
  // A file where the folder should be makes creating it fail, so the folder under the app's own
  // data is used.
  files::Write(root + "/cachePromot", "in the way");
  EXPECT_EQ(folderOnAndroid(), root + "/Android/data/cache/cachePromot/");
}

TEST_F(MediaTest, AnExpiredAddressRestartsTheListsAndKeepsWhatWasDownloaded) {
  Manager().maxExpiresResourceUrlCount = 1;
  StartUp();
  const LoaderPtr kept = Load(Medium("kept"));
  const auto medium = Medium("7");
  // A 403 counts as an expired address if its body says so, which this one does not. With a limit
  // of 1 the next one fetches the lists again, drops the failed medium's loader and keeps the
  // finished one.
  server.AnswerWith("/media/7", {"<Denied>", 403});
  Load(medium);
  EXPECT_EQ(server.Count(kListPath), 1);

  server.AnswerWith("/media/7", {"<Expires>yesterday", 403});
  Load(medium);
  EXPECT_EQ(server.Count(kListPath), 2);
  EXPECT_EQ(Manager().downloads.GetResourceLoader(false, &kept->resourceInfo), kept);
  EXPECT_EQ(Manager().downloads.GetResourceLoader(false, &medium), nullptr);
}

}  // namespace
}  // namespace PromotSystem
