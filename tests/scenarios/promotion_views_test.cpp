#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/content/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/video/video_player.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_scroll_list_page_select.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/ui/drop_down_item.h"
#include "support/promotion_server.h"
#include "support/sample_media.h"

namespace PromotSystem {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

/// The whole game against a server that promotes seven games with real pictures and a real video.
class PromotionViewsTest : public test::GameTest {
 protected:
  PromotionViewsTest() {
    SetFlags("");
    const std::string icon = test::SamplePicture("128x128"), poster = test::SamplePicture("640x360");
    const std::string video = test::SampleVideo();
    std::vector<std::string> games;
    for (const std::string id : {"a", "b", "c", "d", "e", "f", "g"}) {
      std::vector media = {server.Medium(id + "0", 0, icon), server.Medium(id + "4", 4, video, "clip.mp4")};
      for (const int type : {1, 2, 3})
        media.push_back(server.Medium(id + engine::ToText(type), type, poster));
      games.push_back(fmt::format(
          R"({{"game_id":"{0}","name":"Racer {0}","url":"market://details?id=com.maker.{0}","rating_value":4.3,"rating_count":"812",)"
          R"("install":"10,000 - 50,000","price":"{1}","gtoken":"500","gtoken_desc":"Install and play","resources":[{2}]}})",
          id, id == "b" ? "$1.99" : "", engine::Join(media, ",")));
    }
    server.Answer("/game/promote/active/list", R"("inner_games":[)" + engine::Join(games, ",") + "]");
    server.AnswerPages({server.Games({"p", "q", "r"}), server.Games({"s", "t", "u"})});
    server.AnswerWith("/media/news.png", {poster});
    server.Answer(
        "/game/broadcast",
        R"("result":[{"id":"7","content":"A new game is out!","link":"https://maker.example/news","image":")" +
            server.Url("/media/news.png") + "\"}]");
  }

  static PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }
  static const std::vector<std::string>& Opened() { return engine::TheDevice().openedAddresses; }

  void SetFlags(const std::string& more) {
    server.Answer("/game/promote/enable",
                  R"("enable_promote_other":true,"game_id":"self","account_id":"maker")" + more);
  }

  void Launch(const std::string& scene) {
    driver.options.game.scene = scene;
    UseSettings(server.Settings());
    Await([] {
      return Manager().games.IsPromotVideoReady() &&
             Manager().games.IsPromotResourceReady(7, Manager().promotListResourceTypes);
    });
  }

  /// Waits for the network, in next to no game time.
  void Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    const int usualFps = std::exchange(driver.options.fps, 100'000);
    do {
      if (std::chrono::steady_clock::now() > deadline) throw playtest::Failure("waited in vain");
      driver.Frame();
      std::this_thread::sleep_for(500us);
    } while (!condition());
    driver.options.fps = usualFps;
  }

  /// Saves a picture when HAULPARK_SHOTS names a folder.
  void Look(const std::string& name) {
    if (const char* folder = std::getenv("HAULPARK_SHOTS")) Play(fmt::format("shot {}/{}.png", folder, name));
  }

  test::PromotionServer server;
};

TEST_F(PromotionViewsTest, TheSecondLaunchShowsTheListWhichPagesAndGoesOnWhenClosed) {
  Play("until scene Cover");
  Launch("");
  Play("until text \"Racer a\"\nwait 1");
  Look("list");
  const auto pager = engine::FindByType<PromotScrollListPageSelect>();
  EXPECT_EQ(pager->maxPage, 3);
  Play("drag Strip -700 0\nwait 2");
  EXPECT_NEAR(pager->nowValue(), -1140, 0.5);
  EXPECT_THAT(Opened(), testing::IsEmpty());
  std::swap(engine::TheScreen().width, engine::TheScreen().height);
  Play("wait 1\nexpect text \"(10,000)\"");
  Look("list-upright");
  std::swap(engine::TheScreen().width, engine::TheScreen().height);
  Play("wait 1\ntap Continue\nuntil scene Cover\nuntil no text \"MORE GAMES\"");
  EXPECT_EQ(driver.Logged("show moregames success"), 1);
}

TEST_F(PromotionViewsTest, AListRefusedAtTheSplashIsNoSuccess) {
  Play("until scene Cover");
  SetFlags(R"(,"enable_interstitial_pos":"2,3")");
  Launch("");
  Play("until scene Cover");
  EXPECT_EQ(driver.Logged("show moregames success"), 0);
  EXPECT_EQ(driver.Logged("ignoreMoreGameList:(True)"), 1);
}

TEST_F(PromotionViewsTest, WithoutAHostTheSplashDoesNotWaitForTheList) {
  Play("until scene Cover\nrestart\nuntil scene Cover");
  EXPECT_LT(engine::Time().real, 8);
}

TEST_F(PromotionViewsTest, TheTitleShowsBannerAndBroadcastAndPaysAnInstalledOfferOnce) {
  Launch("Cover");
  Play("until text Racer\nuntil text \"A new game is out!\"");
  Await([&] {
    return server.Count("/statistic/game/broadcast/show") == 1 && server.Count("/media/news") == 1;
  });
  Play("wait 1.5");
  Look("title");
  Play("tap News");
  EXPECT_THAT(Opened(), Contains("https://maker.example/news"));

  const int coins = shell::Player()->money;
  Play("tap OFFERS\nuntil text \"Install and play\"\nwait 0.6");
  Look("offers");
  Play(
      "tap PromotedGrid/View/Content/Items/Model\nkey Escape\nwait 0.5\nexpect no text \"QUIT GAME\"\nexpect "
      "no text CLAIM");
  EXPECT_THAT(Opened().back(), HasSubstr("com.maker.a"));
  Play(
      "install com.maker.a\nuntil text CLAIM\ntap CLAIM\ntap OK\nuntil text OFFERS\nrestart\nwait 1\nexpect "
      "no text CLAIM");
  EXPECT_EQ(shell::Player()->money, coins + 500);
}

TEST_F(PromotionViewsTest, ThePagesAndTheVideoFillAndClose) {
  Launch("PromotionDemo");
  Play("wait 1.5");
  Look("demo");
  EXPECT_EQ(engine::FindByType<engine::VideoPlayer>()->Picture()->Size(), engine::Vec2(320, 180));
  for (const std::string button : {"Interstitial", "Full screen"}) {
    Play("tap \"" + button + "\"\nwait 0.5");
    Look(button.substr(0, 4));
    EXPECT_TRUE(Manager().views.InShowingInterstitalTypePromotItem());
    Play("tap Close");
    EXPECT_FALSE(Manager().views.InShowingInterstitalTypePromotItem());
  }

  Play("tap \"Games window\"\nuntil text \"Racer b\"\nexpect text \"$1.99\"\nwait 0.6");
  Look("window");
  Play("tap \"ALL GAMES\"");
  tween::KillAll();  // as a scene change does
  Play("until text \"Game r\"\ntap Footer/More");
  Await([] { return engine::FindByType<PromotScrollList_UnPromotGames>()->infos.size() == 6; });
  Play("wait 0.6");
  Look("window-others");
  EXPECT_FALSE(engine::FindByName("PromotedGrid"));
  Play("tap Close\nwait 0.1");
  EXPECT_FALSE(Manager().views.InShowingPromotMoregames());
}

TEST_F(PromotionViewsTest, EveryButtonOfEveryDemoSceneWorks) {
  Launch("PromotionDemo");
  for (const std::string scene :
       {"PromotionDemo", "AdsDemo", "ServicesDemo", "BannerDemo", "VideoDemo", "PathsDemo"}) {
    StartIn(scene);
    Play("wait 1.2");
    const int count = engine::FindByName("Controls")->ChildCount();
    for (int index = 0; index < count; ++index) {
      if (driver.HasQuit() || engine::SceneName() != scene) {
        StartIn(scene);
        Play("wait 0.1");
      }
      const auto control = engine::FindByName("Controls")->Child(index);
      if (const auto choice = control->Get<shell::DropDownItem>()) choice->SetValue(choice->itemList.back());
      if (const auto toggle = control->Get<engine::Toggle>()) toggle->SetOn(!toggle->isOn);
      if (const auto button = control->Get<engine::Button>()) button->onClick.Raise();
      for (int frame = 0; frame < 10 && !driver.HasQuit(); ++frame) driver.Frame();
    }
  }
}

}  // namespace
}  // namespace PromotSystem
