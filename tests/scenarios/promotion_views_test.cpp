/*
 * Runs the promotion views and the demo scenes against a local server that answers with made-up
 * games, pictures and a video. The fixture prepares the answers, Launch starts the game with the
 * server's settings and waits for the downloads, and the tests then tap through the views and read
 * the log, the opened addresses and the requests that the server counted. Network work happens in
 * real time while the game runs on its own clock, so Await bridges the two. The demo scenes are
 * tested from tables: each row names a control and the effect that working it must have.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ranges>
#include <thread>

#include "engine/ads/stand_in_views.h"
#include "engine/content/scenes.h"
#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/video/video_player.h"
#include "playtest/screen.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_scroll_list_page_select.h"
#include "promotion/views/promot_video_player.h"
#include "scenarios/game_test.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/ads/banner_components.h"
#include "services/ads/sdk_manager.h"
#include "services/demo/medai_player_test_demo.h"
#include "services/demo/sdk_demo_scene.h"
#include "shell/data/progress.h"
#include "shell/time/time_manager.h"
#include "shell/ui/drop_down_item.h"
#include "shell/ui/scroll/scrollable_text.h"
#include "support/analytics_file.h"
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
  // The answers are in place before any test launches the game. A test that needs others changes
  // them between the constructor and Launch.
  PromotionViewsTest() {
    SetFlags("");
    const std::string icon = test::SamplePicture("128x128"), poster = test::SamplePicture("640x360");
    const std::string video = test::SampleVideo();
    std::vector<std::string> games;
    for (const std::string id : {"a", "b", "c", "d", "e", "f", "g"}) {
      // With the loop below, each game gets one medium for each type from 0 to 4, with ids such as
      // a0 to a4.
      std::vector media = {server.Medium(id + "0", 0, icon), server.Medium(id + "4", 4, video, "clip.mp4")};
      for (const int type : {1, 2, 3})
        media.push_back(server.Medium(id + engine::ToText(type), type, poster));
      // The doubled braces come out as single ones. Only game b has a price, which the games
      // window is later checked for.
      games.push_back(fmt::format(
          R"({{"game_id":"{0}","name":"Racer {0}","url":"market://details?id=com.maker.{0}","rating_value":4.3,"rating_count":"812",)"
          R"("install":"10,000 - 50,000","price":"{1}","gtoken":"500","gtoken_desc":"Install and play","resources":[{2}]}})",
          id, id == "b" ? "$1.99" : "", engine::Join(media, ",")));
    }
    server.Answer("/game/promote/active/list", R"("inner_games":[)" + engine::Join(games, ",") + "]");
    // Two pages of three further games, which are not in the promoted list; a view that has loaded
    // both holds six.
    server.AnswerPages({server.Games({"p", "q", "r"}), server.Games({"s", "t", "u"})});
    // The picture is served under the path that the broadcast below refers to.
    server.AnswerWith("/media/news.png", {poster});
    server.Answer(
        "/game/broadcast",
        R"("result":[{"id":"7","content":"A new game is out!","link":"https://maker.example/news","image":")" +
            server.Url("/media/news.png") + "\"}]");
  }

  static PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }
  static const std::vector<std::string>& Opened() { return engine::TheDevice().openedAddresses; }

  // Replaces the whole answer, so flags from an earlier call do not add up. The addition goes
  // inside the JSON object and must begin with a comma.
  void SetFlags(const std::string& more) {
    server.Answer("/game/promote/enable",
                  R"("enable_promote_other":true,"game_id":"self","account_id":"maker")" + more);
  }

  void Launch(const std::string& scene) {
    // The scene is chosen before the settings are put to use. An empty name starts at the splash.
    driver.options.game.scene = scene;
    UseSettings(server.Settings());
    // Waits for the video and for the resources of all seven promoted games, so that a test does
    // not begin on half-loaded views.
    Await([] {
      return Manager().games.IsPromotVideoReady() &&
             Manager().games.IsPromotResourceReady(7, Manager().promotListResourceTypes);
    });
  }

  /// Waits for the network, in next to no game time.
  void Await(const std::function<bool()>& condition) {
    // The deadline is in real time, since the game clock hardly moves here.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // At 100,000 frames a second a frame is worth 10 microseconds of game time. With the sleep
    // below, even 30 s of waiting comes to about 0.6 s in the game at most, so its timers hardly
    // notice.
    const int usualFps = std::exchange(driver.options.fps, 100'000);
    // One frame always runs before the condition is asked, so the game gets to act on what has
    // just been done.
    do {
      if (std::chrono::steady_clock::now() > deadline) throw playtest::Failure("waited in vain");
      driver.Frame();
      // Leaves real time for the downloads, which these tiny frames would not.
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
  // This is the first launch. It runs through to the title before the game is launched again with
  // the server.
  Play("until scene Cover");
  Launch("");
  Play("until text \"Racer a\"\nwait 1");
  Look("list");
  const auto pager = engine::FindByType<PromotScrollListPageSelect>();
  // The strip spreads the seven games over three pages.
  EXPECT_EQ(pager->maxPage, 3);
  Play("drag Strip -700 0\nwait 2");
  // The drag of 700 must come to rest on a page and not where the finger let go. The pictures must
  // not take the drag for a tap either, which the empty list of opened addresses shows.
  EXPECT_NEAR(pager->nowValue(), -1140, 0.5);
  EXPECT_THAT(Opened(), testing::IsEmpty());
  // Turning the device is imitated by swapping the sides of the screen while the list is open.
  // They are swapped back below, before the list is closed.
  std::swap(engine::TheScreen().width, engine::TheScreen().height);
  Play("wait 1\nexpect text \"(10,000)\"");
  Look("list-upright");
  std::swap(engine::TheScreen().width, engine::TheScreen().height);
  Play("wait 1\ntap Continue\nuntil scene Cover\nuntil no text \"MORE GAMES\"");
  EXPECT_EQ(driver.Logged("show moregames success"), 1);
}

TEST_F(PromotionViewsTest, AListRefusedAtTheSplashIsNoSuccess) {
  Play("until scene Cover");
  // Changed after the first run has reached the title and before the second launch reads it.
  SetFlags(R"(,"enable_interstitial_pos":"2,3")");
  Launch("");
  Play("until scene Cover");
  // The splash must go on to the title even so, and log the refusal once without claiming that the
  // list was shown.
  EXPECT_EQ(driver.Logged("show moregames success"), 0);
  EXPECT_EQ(driver.Logged("ignoreMoreGameList:(True)"), 1);
}

TEST_F(PromotionViewsTest, WithoutAHostTheSplashDoesNotWaitForTheList) {
  // No server settings are given here. The restart makes this a second launch, the kind on which
  // the list would otherwise be shown.
  Play("until scene Cover\nrestart\nuntil scene Cover");
  EXPECT_LT(engine::Time().real, 8);
}

TEST_F(PromotionViewsTest, TheTitleShowsBannerAndBroadcastAndPaysAnInstalledOfferOnce) {
  Launch("Cover");
  Play("until text Racer\nuntil text \"A new game is out!\"");
  // The showing must be reported once and the picture fetched once, not again for each frame on
  // screen.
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
  // Tapping the offer opens the store but does not install anything, so there is nothing to claim
  // yet. Escape must close the offers without also asking whether to quit.
  Play(
      "tap PromotedGrid/View/Content/Items/Model\nkey Escape\nwait 0.5\nexpect no text \"QUIT GAME\"\nexpect "
      "no text CLAIM");
  EXPECT_THAT(Opened().back(), HasSubstr("com.maker.a"));
  // Now the game counts as installed. After the claim a restart must not offer it again, and the
  // coins have grown by the 500 that the server names as gtoken.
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
  // Both kinds are shown by the same manager; closing one must also clear its state, or the next
  // could not be told apart from it.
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
  // The first page of the other games ends with Game r, and the footer then asks for the second
  // page.
  Play("until text \"Game r\"\ntap Footer/More");
  Await([] { return engine::FindByType<PromotScrollList_UnPromotGames>()->infos.size() == 6; });
  Play("wait 0.6");
  Look("window-others");
  // The view of all games must have replaced the promoted grid, not just covered it.
  EXPECT_FALSE(engine::FindByName("PromotedGrid"));
  Play("tap Close\nwait 0.1");
  EXPECT_FALSE(Manager().views.InShowingPromotMoregames());
}

/// A control of a demo scene, and how to see that it has done what it is for.
struct Use {
  std::string control;                     ///< its name, or the label that it shows
  std::function<void()> before = nullptr;  ///< what a player would type first
  std::string logs = "";                   ///< a line that it logs anew
  // The effect to look for. If a log line is given as well, both are required.
  std::function<bool()> done = nullptr;
  std::string after = "";  ///< script lines that put the scene back
  double seconds = 5;      ///< of game time, to do it in
};

/// Every button, switch and choice of the demo scenes, each with the effect it is there for.
class DemoScenesTest : public PromotionViewsTest {
 protected:
  // Remembers the choice, since Try may have to enter the scene again in the same way.
  void Start(const std::string& scene, bool withPromotion = true) {
    withPromotion_ = withPromotion;
    withPromotion ? Launch(scene) : StartIn(scene);
    Play("wait 1.2");
  }

  /// Works the controls in turn, in a fresh run of the scene whenever one has left it.
  void Try(const std::string& scene, const std::vector<Use>& uses) {
    // Controls work on the state that the rows before them left, so the order of a table matters.
    // A new run starts only when a control has quit the game or left the scene.
    for (const Use& use : uses) {
      if (driver.HasQuit() || engine::SceneName() != scene) Enter(scene);
      // Kept from before the control is worked, so that Reloaded can tell old controls from new
      // ones.
      controlsBefore_ = engine::FindByName("Controls");
      if (use.before) use.before();
      // Counted beforehand, because the same line may already have been logged by an earlier row.
      const int logged = driver.Logged(use.logs);
      Work(Control(use.control));
      const auto isDone = [&] {
        return (use.logs.empty() || driver.Logged(use.logs) > logged) && (!use.done || use.done());
      };
      bool done = false;
      // The effect is looked for before each frame, so one that is there at once costs no game
      // time.
      for (int frame = 0; frame < use.seconds * driver.options.fps && !(done = isDone()); ++frame) {
        driver.Frame();
        // Gives downloads and video some real time between the frames.
        std::this_thread::sleep_for(200us);
      }
      // Expected and not asserted, so that one broken control does not hide the rest of the table.
      EXPECT_TRUE(done) << scene << ": " << use.control << " did not, and the screen shows "
                        << (driver.HasQuit() ? "nothing" : engine::Join(playtest::ShownTexts(), " | "));
      if (!use.after.empty()) Play(use.after);
    }
  }

  /// Whether the scene has been loaded anew since the control was worked.
  std::function<bool()> Reloaded(const std::string& scene) {
    // The scene name alone would not do, as it is the same before and after. The old controls must
    // be gone and new ones present. The name is captured by copy because the function is used
    // after this call has returned.
    return [this, scene] {
      return !controlsBefore_ && engine::SceneName() == scene && engine::FindByName("Controls");
    };
  }

  static engine::Ref<engine::Object> Control(const std::string& nameOrLabel) {
    for (const auto& control : engine::FindByName("Controls")->Children()) {
      // Looks at hidden labels too, so a control can be found by its text even while that is not
      // shown.
      const auto label = control->GetInChildren<engine::Text>(engine::Search::All);
      if (control->name == nameOrLabel || (label && label->text == nameOrLabel)) return control;
    }
    throw playtest::Failure("no control " + nameOrLabel);
  }
  /// Takes the last choice that is not the one made; flips a switch; presses a button.
  static void Work(const engine::Ref<engine::Object>& control) {
    if (const auto choice = control->Get<shell::DropDownItem>()) {
      // Searching from the end finds the last choice unless it is already made: from a, b, c with
      // b chosen it takes c, and with c chosen it takes b. A list without another choice is left
      // alone.
      const auto others = std::views::reverse(choice->itemList);
      const auto other = std::ranges::find_if(others, [&](auto& item) { return item != choice->Value(); });
      if (other != others.end()) choice->SetValue(*other);
    }
    if (const auto toggle = control->Get<engine::Toggle>()) toggle->SetOn(!toggle->isOn);
    if (const auto button = control->Get<engine::Button>()) button->onClick.Raise();
  }
  static void Type(const std::string& field, const std::string& text) {
    const auto input = Control(field)->GetInChildren<engine::InputField>(engine::Search::All);
    input->text = text;
    // Raises the event that ends the typing, as setting the text is only half of what a player
    // does.
    input->onEndEdit.Raise(text);
  }

  static std::string Chosen(const std::string& control) {
    return Control(control)->Get<shell::DropDownItem>()->Value();
  }
  static std::string Label(const std::string& control) {
    return Control(control)->GetInChildren<engine::Text>(engine::Search::All)->text;
  }
  static bool IsOn(const std::string& control) { return Control(control)->Get<engine::Toggle>()->isOn; }

  static bool AHouseAdShows() { return Manager().views.InShowingInterstitalTypePromotItem(); }
  static std::function<bool()> Showing(const std::string& view) {
    return [view] {
      const auto shown = engine::FindByName(view);
      return shown && shown->IsActive();
    };
  }
  static bool TheListShows() {
    // The list may not have been made yet, which counts as not showing.
    const auto list = engine::Remembered<PromotMoreGamesList>();
    return list && list->InShowingPromotMoregameList();
  }
  static bool ABannerShows() {
    return Manager().views.IsInShowingBanner() || engine::FindByType<engine::StandInBanner>();
  }

 private:
  void Enter(const std::string& scene) {
    StartIn(scene);
    // Waits for the video only, while Launch also waited for the resources of the seven games.
    if (withPromotion_) Await([] { return Manager().games.IsPromotVideoReady(); });
    Play("wait 1.2");
  }

  bool withPromotion_ = true;
  // Turns false once the scene that held these controls has been destroyed, which is what Reloaded
  // asks for.
  engine::Ref<engine::Object> controlsBefore_;
};

TEST_F(DemoScenesTest, ThePromotionDemo) {
  Start("PromotionDemo");
  const auto placement = engine::FindByName("Placement")->Get<services::SDKBannerAdComponent>();
  // Read before the switch is worked, to compare with afterwards.
  const bool cull = Manager().cullInstalledGames();
  const auto bundles = [] { return Control("Bundle")->Get<shell::DropDownItem>()->itemList; };
  // The list is ready but not on screen. This is the state between starting the wait and showing
  // the list, which the next row of the table does.
  const auto theListWaits = [] {
    const auto list = engine::Remembered<PromotMoreGamesList>();
    return list && list->readyToShow() && !TheListShows();
  };
  // Without a banner at the start, the row that hides it would pass without doing anything.
  ASSERT_TRUE(ABannerShows());
  // Some rows build on others. The banner is hidden before it is shown again, and the new bundle
  // is added before Bundle is worked, which then picks it as the last in the list.
  Try("PromotionDemo",
      {
          {.control = "Cull", .done = [&] { return Manager().cullInstalledGames() != cull; }},
          {.control = "Games window",
           .done = [] { return Manager().views.InShowingPromotMoregames(); },
           .after = "tap Close\nwait 0.1"},
          {.control = "Start list's wait", .done = theListWaits},
          {.control = "List now", .done = TheListShows, .after = "tap Continue\nwait 0.6"},
          {.control = "List when ready", .done = TheListShows, .after = "tap Continue\nwait 0.6"},
          {.control = "Hide banner", .done = [] { return !ABannerShows(); }},
          {.control = "Show banner", .done = ABannerShows},
          {.control = "BannerType",
           .done = [&] { return engine::EnumName(placement->ShowOption.Size) == Chosen("BannerType"); }},
          {.control = "BannerPosition",
           .done =
               [&] { return engine::EnumName(placement->ShowOption.Position) == Chosen("BannerPosition"); }},
          {.control = "Interstitial", .done = Showing("PromotInterstital"), .after = "tap Close"},
          {.control = "Full screen", .done = Showing("PromotFullScreenInterstital"), .after = "tap Close"},
          {.control = "Send mail",
           .before = [] { Type("Address", "player@example.com"); },
           .done = [] { return !Opened().empty() && Opened().back() == "mailto:player@example.com"; }},
          {.control = "Add bundle",
           .done = [&] { return engine::Holds(bundles(), std::string("com.haulpark.test")); }},
          {.control = "Bundle", .done = [] { return Manager().bundle() == "com.haulpark.test"; }},
          {.control = "Platform",
           .done = [] { return engine::EnumName(Manager().platform()) == Chosen("Platform"); }},
      });
}

TEST_F(DemoScenesTest, TheAdsDemo) {
  Start("AdsDemo");
  const auto console = engine::FindByName("Console")->Get<shell::ScrollableText>();
  // Taken before the table runs, to measure how much the console gains.
  const std::size_t lines = console->messages.size();
  const auto network = services::AdNetworkAdsManagers::Instance();
  const auto ads = services::SDKManager::Instance();
  Try("AdsDemo", {
                     {.control = "Validate", .logs = "validateIntegration"},
                     {.control = "Fetch ads", .logs = "Fetch IntrstitialAd"},
                     {.control = "Load banner", .logs = "Show Banner Ad:"},
                     {.control = "Hide banner", .logs = "HideBannerAd:"},
                     {.control = "Show banner", .logs = "Show Banner Ad:"},
                     {.control = "Display only", .logs = "Show Banner Ad:"},
                     {.control = "Destroy banner", .logs = "DestroyBannerAd:"},
                     {.control = "Interstitial", .logs = "ShowInterstitialAds"},
                     {.control = "House ad", .done = AHouseAdShows, .after = "tap Close"},
                     {.control = "Rewarded video",
                      .done = [] { return bool(engine::FindByName("StandInVideo")); },
                      .after = "tap CloseAd"},
                     {.control = "Refetch",
                      .done = [&] { return network->autoRefetchWhileFetchFail == IsOn("Refetch"); }},
                     {.control = "HouseAds",
                      .done = [&] { return ads->showHouseAdWhileNoInterstitialAds == IsOn("HouseAds"); }},
                     {.control = "Debug", .done = [&] { return network->showDebugLog == IsOn("Debug"); }},
                 });
  // Eight rows wait for a log line, and each of those must have reached the console on screen as
  // well.
  EXPECT_GE(console->messages.size(), lines + 8);
}

TEST_F(DemoScenesTest, TheServicesDemo) {
  Start("ServicesDemo");
  // Looked up on each call, since several controls load the scene anew and a kept reference would
  // go stale.
  const auto demo = [] { return engine::FindByType<services::SDKDemoScene>(); };
  const auto anAdShows = [] { return AHouseAdShows() || TheListShows(); };
  const std::string data = driver.options.game.dataFolder;
  // The count that went with the event in the analytics file, or -1.
  const auto sentCount = [](const std::string& folder, const std::string& event) {
    // Reads the file from the start on each call and takes the first line for the event. A file
    // that does not exist yet gives -1, so it can be polled until the event has been written.
    std::ifstream file(folder + "/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const engine::Data sent = engine::ParseJson(line);
      if (sent["event"].AsText() == event) return sent["parameters"]["Count:"].AsLong();
    }
    return std::int64_t{-1};
  };
  // The count typed is 41 and 42 must be sent, as the button adds one. That row gets 12 s, because
  // the event has to reach the file first. The rating flag is set beforehand so that its removal
  // can be seen. The rows that leave the scene stand near the end, and Quit is last.
  Try("ServicesDemo",
      {
          {.control = "Position",
           .done = [&] { return engine::EnumName(demo()->adPosition) == Chosen("Position"); }},
          {.control = "Ad at position", .done = anAdShows, .after = "tap Close"},
          {.control = "Any ad", .done = anAdShows, .after = "tap Close"},
          {.control = "Analytics event",
           .before = [] { Type("Count", "41"); },
           .done = [&] { return sentCount(data, "level1") == 42; },
           .seconds = 12},
          {.control = "Reset rating",
           .before = [] { engine::Prefs().SetFlag("ratemeDisabled", true); },
           .done = [] { return !engine::Prefs().GetFlag("ratemeDisabled"); }},
          {.control = "Complete level",
           .done = [] { return playtest::ShowsText("Are you enjoying"); },
           .after = "tap No"},
          {.control = "Ask for rating",
           .done = [] { return playtest::ShowsText("Are you enjoying"); },
           .after = "tap No"},
          {.control = "Freeze time",
           .done = [] { return shell::TimeManager::scale() == 0 && Label("TimeScale") == "0"; }},
          {.control = "Normal time",
           .done = [] { return shell::TimeManager::scale() == 1 && Label("TimeScale") == "1"; }},
          {.control = "Title scene", .done = [] { return engine::SceneName() == "Cover"; }},
          {.control = "Game scene", .done = Reloaded("ServicesDemo")},
          {.control = "Reload", .done = Reloaded("ServicesDemo")},
          {.control = "Delete saves",
           .done =
               [] { return playtest::ShowsText("Has Delete all playerprefs data. quit to restart now"); }},
          {.control = "Quit", .done = [this] { return driver.HasQuit(); }},
      });
}

TEST_F(DemoScenesTest, TheBannerDemo) {
  Start("BannerDemo");
  // Finds the placement afresh each time, so the check reads the options of the one now in the
  // scene.
  const auto placement = [] {
    return engine::FindByName("Placement")->Get<services::SDKBannerAdComponent>();
  };
  // Closing the banner proves something only if one was there.
  ASSERT_TRUE(ABannerShows());
  Try("BannerDemo",
      {
          {.control = "Close banner", .done = [] { return !ABannerShows(); }},
          {.control = "Show banner", .done = ABannerShows},
          {.control = "Size",
           .done = [&] { return engine::EnumName(placement()->ShowOption.Size) == Chosen("Size"); }},
          {.control = "Position",
           .done = [&] { return engine::EnumName(placement()->ShowOption.Position) == Chosen("Position"); }},
          {.control = "Option",
           .done = [&] { return engine::EnumName(placement()->promotBannerOption) == Chosen("Option"); }},
      });
}

TEST_F(DemoScenesTest, TheVideoDemo) {
  Start("VideoDemo", /*withPromotion=*/false);
  const std::filesystem::path shipped = engine::TheDevice().StreamingFolder();
  // Written before the controls are worked, so that the cached files have one entry to list.
  engine::files::Write(engine::TheDevice().CacheFolder() / "clip.mp4", test::SampleVideo());
  const auto media = [] { return engine::FindByType<services::MedaiPlayerTestDemo>()->scrMedia; };
  // Compares only the end of the address, as the folder before it depends on the device.
  const auto plays = [media](const std::string& name) {
    return [media, name] { return media()->IsPlaying() && media()->url.ends_with(name); };
  };
  // File3 is played before File2, so that each row has to change the film. Pause, Play and Stop
  // then act on the sample. With a single cached file the second button must read Null, and
  // scanning the shipped folder has to fill it again.
  Try("VideoDemo",
      {
          {.control = "Shipped files", .done = [] { return Label("File2") == "sample.mp4"; }},
          {.control = "File3", .done = plays("testcard.mp4")},
          {.control = "File2", .done = plays("sample.mp4")},
          {.control = "Pause", .done = [&] { return !media()->IsPlaying(); }},
          {.control = "Play", .done = plays("sample.mp4")},
          {.control = "Stop", .done = [&] { return !media()->IsPlaying(); }},
          {.control = "Mute", .done = [&] { return media()->audioSource->mute == IsOn("Mute"); }},
          {.control = "Loop", .done = [&] { return !media()->loop; }},
          {.control = "Next speed", .done = [&] { return media()->speed == 2; }},
          {.control = "Normal speed", .done = [&] { return media()->speed == 1; }},
          {.control = "Cached files",
           .done = [] { return Label("File1") == "clip.mp4" && Label("File2") == "Null"; }},
          {.control = "File1", .done = plays("clip.mp4")},
          {.control = "Scan folder",
           .before = [&] { Type("Folder", shipped); },
           .done = [] { return Label("File2") == "sample.mp4"; }},
          {.control = "Load",
           .before = [&] { Type("File", shipped / "testcard.mp4"); },
           .done = plays("testcard.mp4")},
      });
}

TEST_F(DemoScenesTest, ThePathsDemo) {
  Start("PathsDemo", /*withPromotion=*/false);
  // Read on each call, because the text changes when a control is worked.
  const auto report = [] { return engine::FindByName("Report")->Get<engine::InputField>()->text; };
  // The file is copied into the cache before the folder is opened, and Quit comes last because it
  // ends the run.
  Try("PathsDemo",
      {
          {.control = "Show folders",
           .done = [&] { return engine::Contains(report(), engine::TheDevice().CacheFolder().string()); }},
          {.control = "Copy to cache",
           .done = [] { return engine::files::Exists(PromotCache::CachesDir() + "sample.mp4"); }},
          {.control = "Open cache",
           .done =
               [] { return !Opened().empty() && Opened().back() == "file://" + PromotCache::CachesDir(); }},
          {.control = "Reload", .done = Reloaded("PathsDemo")},
          {.control = "Quit", .done = [this] { return driver.HasQuit(); }},
      });
}

}  // namespace
}  // namespace PromotSystem
