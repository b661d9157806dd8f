// What the services open and fetch, and what they keep on the device.
#include "engine/core/world.h"
#include "engine/net/web.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "promotion/core/promot_system_managers.h"
#include "services/ads/house_ad_panel.h"
#include "services/ads/web_house_ad.h"
#include "services/device/app_infos.h"
#include "services/device/app_version_action.h"
#include "support/world_test.h"

namespace services {
namespace {

using engine::TheDevice;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers each address that starts with one of its keys, and leaves the rest to the real web.
struct CannedWeb : engine::Web {
  // Finished from the start, so whoever waits for the transfer gets its reply at the first look.
  struct Answer : engine::Transfer {
    explicit Answer(std::string text) : body(std::move(text)) {}
    bool Finished() const override { return true; }
    engine::WebReply TakeReply() override { return {"", body}; }
    std::string body;
  };

  std::unique_ptr<engine::Transfer> Start(engine::WebRequest request) override {
    asked.push_back(request.url);
    // Keys are tried in the map's sorted order, so where one key is the start of another, the
    // shorter one answers.
    for (const auto& [start, body] : bodies) {
      if (request.url.starts_with(start)) return std::make_unique<Answer>(body);
    }
    return real->Start(std::move(request));
  }

  std::map<std::string, std::string> bodies;
  std::vector<std::string> asked;
  std::unique_ptr<Web> real = CreateDefault();
};

class Links : public test::WorldTest {
 protected:
  // Empties the list as it returns it, so each check sees what was opened since the last one.
  static std::vector<std::string> Opened() { return std::exchange(TheDevice().openedAddresses, {}); }
  static void UseSettings(const std::string& yaml) { engine::ApplySettings(engine::ParseYaml(yaml)); }

  std::string PictureFile(int width, int height) const {
    const std::string path = DataFolder() / fmt::format("{}x{}.png", width, height);
    engine::SavePng(engine::Bitmap(width, height), path);
    return path;
  }
};

TEST_F(Links, StorePagesOpenInTheStoreAppOnAPhoneAndOnTheWebOnADesktop) {
  UseSettings("stores: {android_host: store.example}");
  const auto openAll = [this] {
    SDKManager::Instance()->ShowGameRatePage();
    SDKManager::Instance()->OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
    for (const char* url : {"https://store.example/store/apps/details?id=a", "https://other.example/a"})
      Make<OpenApp>(fmt::format("{{Button: {{}}, OpenApp: {{url: '{}'}}}}", url))->OpenApplication();
    return Opened();
  };
  EXPECT_THAT(openAll(),
              ElementsAre("https://store.example/store/apps/details?id=com.haulpark.game",
                          "https://store.example/store/apps/developer?id=Haulpark",
                          "https://store.example/store/apps/details?id=a", "https://other.example/a"));
  // On Android, addresses on the configured store host turn into market links for the store app,
  // while other.example is another host and stays as it is.
  TheDevice().system = engine::Device::System::Android;
  EXPECT_THAT(openAll(),
              ElementsAre("market://details?id=com.haulpark.game", "market://search?q=pub:Haulpark",
                          "market://details?id=a", "https://other.example/a"));
  // With this ID set, the publisher's page is opened by a web address even on Android.
  SDKManager::Instance()->publisherInfos->AndroidPublisherID = "42";
  SDKManager::Instance()->GoToPublisherPage();
  EXPECT_THAT(Opened(), ElementsAre("https://store.example/store/apps/dev?id=42"));
}

TEST_F(Links, TheServersPagesTakeOverUnlessTheyAreNoWebOrStoreAddress) {
  const auto ads = SDKManager::Instance();
  auto& flag = PromotSystem::PromotSystemManagers::Instance()->flags.promotFlag;
  flag.enable_promote_other = true;
  flag.account_url = "https://maker.example/";
  // Addresses from the server are checked for their kind before they are opened. The https one
  // passes; the file one is logged as refused, and no store page is opened in its place.
  flag.game_url = "file:///etc/passwd";
  ads->GoToPublisherPage();
  ads->ShowGameRatePage();
  EXPECT_THAT(Opened(), ElementsAre("https://maker.example/"));
  EXPECT_EQ(Logged("Refused to open"), 1);
  EXPECT_TRUE(ads->IsRatemeDisabled());
}

TEST_F(Links, TheWebBannerShowsOnlyASoundReplyAndOpensOnlyASafeLink) {
  auto& web = engine::Provide<engine::Web>(std::make_unique<CannedWeb>());
  const auto load = [&](const std::string& reply) {
    // The key stops after rt= because CannedWeb matches by the start, so whatever value follows
    // does not matter.
    web.bodies["http://ads.example/md.request.php?s=T1&o=00ff&rt="] = reply;
    const auto ad = Make<houseadnew>("{Image: {}, houseadnew: {}}");
    ad->Run(ad->loadbanner());
    Seconds(1);
    return ad;
  };
  // No host is configured yet, so not a single request may go out.
  load("");
  EXPECT_THAT(web.asked, IsEmpty());

  UseSettings("house_ad: {host: ads.example, tracking_id: T1, identifier: 00ff}");
  web.bodies["http://big"] = engine::files::Read(PictureFile(320, 260));
  // The banner is 300 by 250. This picture is one row too low and is refused, while 320 by 260 is
  // accepted and ends up as a sprite of 300 by 250.
  web.bodies["http://small"] = engine::files::Read(PictureFile(320, 249));
  const std::string localFile = "-vg-x-vg-file://" + PictureFile(320, 260);
  // c_str gives the list elements of one type. With a std::string among the literals, the type of
  // the braced list could not be deduced.
  for (const std::string reply : {"", "one-vg-two", "-vg-x-vg-http://small", localFile.c_str()})
    EXPECT_FALSE(load(reply)->Get<engine::Image>()->sprite) << reply;

  // The link follows the first -vg- and the picture the second. A click requests that link with
  // &givelink=1 added, and the reply names the page to open: the javascript one is refused, and
  // the line break after the https one is cut off.
  const auto ad = load("-vg-http://click?a-vg-http://big");
  EXPECT_EQ(ad->Get<engine::Image>()->sprite->Size(), engine::Vec2(300, 250));
  for (const char* link : {"javascript://alert", "https://game.example/\n"}) {
    web.bodies["http://click?a&givelink=1"] = link;
    ad->OnClick();
    Frames(3);
  }
  EXPECT_THAT(Opened(), ElementsAre("https://game.example/"));
}

TEST_F(Links, WithNothingPreloadedTheNewGamePanelGivesWayToMoreGamesOrSaysSo) {
  const auto panel = Make<InterstitalHouseAdPanel>("use: Services/NewGamePanel");
  Frames();
  int closed = 0;
  // With nothing preloaded and true as the third argument, one address opens and the panel's items
  // stay hidden. With false, the panel shows Nothing instead.
  InterstitalHouseAdPanel::Show(
      "exit", [&] { ++closed; }, true, false);
  EXPECT_FALSE(panel->itemRoot->IsActive());
  EXPECT_EQ(Opened().size(), 1);
  EXPECT_EQ(engine::Prefs().GetInt("exit tap times {0}"), 1);

  InterstitalHouseAdPanel::Show(
      "", [&] { ++closed; }, false, false);
  EXPECT_TRUE(engine::FindByName("Nothing") && !engine::FindByName("NewGame"));
  panel->CloseNewGamesPanel();
  // Both calls to Show handed over a callback, yet one run in total is expected.
  EXPECT_EQ(closed, 1);
}

using DeviceServices = test::WorldTest;

TEST_F(DeviceServices, AScheduledItemShowsOnItsThirdOccasionAndThenOnEveryFourth) {
  std::string shown;
  for (int occasion = 0; occasion < 11; ++occasion)
    shown += Make("OstrelItemShowCtrl: {showCount: [2, 3]}")->LocalScale().x > 0 ? "x" : ".";
  // Two occasions are skipped before the first showing and three before the second; the last
  // number then repeats. The progress is stored, so the new object made on each pass carries on
  // from the one before.
  EXPECT_EQ(shown, "..x...x...x");
  EXPECT_EQ(Make("OstrelItemShowCtrl: {showCount: [9]}")->LocalScale().x,
            1);  // the stored index is beyond it
}

TEST_F(DeviceServices, AVersionActionIsStartedOnceEvenIfItFails) {
  int runs = 0;
  // Calling the empty function throws. That is logged, and the next action still runs. The second
  // round runs neither, so an action counts as done once it is started, not once it succeeds.
  const std::vector<AppVersionAction::VersionAction> actions{{"1.0", "1", nullptr},
                                                             {"1.1", "2", [&] { ++runs; }}};
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Logged("VersionAction (1.0:1) exception Invoke Addition Action : "), 1);
}

TEST_F(DeviceServices, TheScreenStaysAwakeOnlyWhileTheGameIsInFront) {
  const auto services = Make("use: Services/Scene");
  // Neither this second copy of the services nor the return of focus may set the time-out again:
  // its line is logged once.
  Make("use: Services/Scene");
  Frames(2);
  EXPECT_FALSE(services->IsKeptAcrossScenes());
  EXPECT_TRUE(TheDevice().IsScreenKeptAwake());
  engine::SetAppFocus(false);
  EXPECT_FALSE(TheDevice().IsScreenKeptAwake());
  engine::SetAppFocus(true);
  EXPECT_EQ(Logged("sleep time-out: -1"), 1);
}

}  // namespace
}  // namespace services
