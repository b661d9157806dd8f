/*
 * Checks how rewarded videos, interstitials, banners and house ads are offered, shown, paid for
 * and locked. The Ads fixture sets which kinds of ad can be filled and then brings up SDKManager.
 * The tests build components from YAML, let simulated seconds or frames pass, and read the outcome
 * from counters, stored preferences, the log and the objects on screen. HouseAds adds a promotion
 * server, whose answers and settings must be in place before the managers start to load.
 */
#include <chrono>
#include <thread>

#include "engine/ads/stand_in_views.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/views/promot_more_games_list.h"
#include "services/ads/ad_network_ads_managers.h"
#include "services/ads/banner_components.h"
#include "services/ads/reward_buttons.h"
#include "services/ads/reward_offers.h"
#include "services/ads/service_buttons.h"
#include "shell/ui/animations/ui_animation.h"
#include "shell/ui/tweens/widget_tween.h"
#include "support/promotion_server.h"
#include "support/world_test.h"

namespace services {
namespace {

using engine::Prefs;
using engine::Ref;
using PromotSystem::InterstitialAdPosition;
using PromotSystem::PromotSystemManagers;
using enum SDKManager::InterstitialAdsType;

struct Payee : SDKComponent {
  void OnRewardAdCompleted() override { ++paid; }
  int paid = 0;
};

COMPONENT(Payee, SDKComponent);

class Ads : public test::WorldTest {
 protected:
  static SDKManager& Facade() { return *SDKManager::Instance(); }
  static Ref<engine::StandInBanner> NetworkBanner() { return engine::FindByType<engine::StandInBanner>(); }

  // The fill is set before Facade is called, so that the manager comes up with it. The second that
  // follows gives the first loads time to finish. Tests that do not call this run with the default
  // fill.
  void Start(const std::string& fill) {
    engine::ApplySettings(engine::ParseYaml("ads: {fill: " + fill + "}"));
    Facade();
    Seconds(1);
  }
};

TEST_F(Ads, OnlyTheLastAcceptedTargetIsPaidAndOnlyOnce) {
  const auto first = Make<Payee>("Payee: {}"), second = Make<Payee>("Payee: {}");
  Facade().WatchRewardAd(first);
  EXPECT_EQ(Logged("ignore WatchRewardAd action"), 1);
  Seconds(1);
  Facade().WatchRewardAd(first);
  Facade().WatchRewardAd(second);
  Seconds(7);
  // The video has already ended and paid its last target. This extra completion must not pay
  // again, so second stays at 1.
  AdNetworkAdsManagers::Instance()->CompleteRewardVideo();
  EXPECT_EQ(std::pair(first->paid, second->paid), std::pair(0, 1));

  Facade().WatchRewardAd(second);
  // The target goes while the video runs, so the completion finds nobody to pay and logs that.
  second->object->Destroy();
  Seconds(7);
  EXPECT_EQ(Logged("Null Error rewardResultMessTarget"), 1);
}

TEST_F(Ads, AVideoStandsWhileTheAppIsInTheBackground) {
  Start("rewarded");
  const auto payee = Make<Payee>("Payee: {}");
  Facade().WatchRewardAd(payee);
  Seconds(1);
  // Ten seconds in the background must not count. In front, the video gets 1 + 4.5 = 5.5 s, which
  // is enough to finish and pay.
  engine::SetAppPaused(true);
  Seconds(10);
  EXPECT_EQ(payee->paid, 0);
  engine::SetAppPaused(false);
  Seconds(4.5);
  EXPECT_EQ(payee->paid, 1);
}

TEST_F(Ads, FailedLoadsAreTriedAgainOnlyAfterSomeSeconds) {
  Start("none");
  // With the second in Start this makes 35 s, in which each of the two kinds is fetched four
  // times. A retry on every frame would log far more.
  Seconds(34);
  EXPECT_EQ(Logged("Fetch IntrstitialAd"), 4);
  EXPECT_EQ(Logged("Fetch FetchBannerAd"), 4);
}

TEST_F(Ads, AHeldButtonFollowsReadinessAndTellsItsHolder) {
  Make("{use: Ui/Canvas, children: [{name: FWindow}]}");
  const auto button = Make<RewardWatchAdButton>(R"(
RewardWatchAdButton: {adStateAvailableText: Ready, adStateImage: ., availableSprite: Ui/Sprites/Star}
Rect: {}
Image: {}
children: [{name: Ready, Text: {}}])");
  std::string heard;
  // This action and finishWatchAdAction write to one string, so its final value also proves the
  // order: "none" from the click before a video was ready, "paid" after the video.
  button->noAvailableAction = [&] { heard += "none "; };
  button->availableActionButton = [](Ref<RewardWatchAdButton> self) { Facade().WatchRewardAd(self); };
  button->finishWatchAdAction = [&] { heard += "paid"; };
  EXPECT_FALSE(button->adStateAvailableText->object->IsActive());
  button->OnClickWatchVideo();
  EXPECT_TRUE(engine::FindByName("Dialog"));

  Seconds(1);
  EXPECT_TRUE(button->adStateAvailableText->object->IsActive());
  EXPECT_EQ(button->Get<engine::Rect>()->Size(), button->availableSprite->Size());
  button->OnClickWatchVideo();
  Seconds(6);
  EXPECT_EQ(heard, "none paid");
}

TEST_F(Ads, TheThirdVideoStartsACooldownThatLastsAcrossRunsButNotAcrossAYear) {
  const auto open = [this] {
    const auto offer = Make<WatchAdGetReward>("{use: Services/VideoOffer, with: {keyword: coins}}");
    Frames();
    return offer;
  };
  const std::int64_t yearsEnd = engine::SimulatedWallClock::Moment(2025, 12, 31, 23, 55);
  // Starts at 23:55 on the last day of the year, so that a cooldown of ten minutes can cross into
  // the next one.
  Calendar().Skip(static_cast<double>(yearsEnd - Calendar().UtcMilliseconds()) / 1000);
  auto offer = open();
  int paid = 0;
  offer->OnReward.Listen(offer.Pointer(), [&] { ++paid; });
  // Completions come at 0, 0.2, 0.6 and 1.2 s. The one at 0.2 s is dropped as a repeat and the
  // other three count, which uses up the allowance. The cooldown of ten minutes then reads 09:59.
  for (const double gap : {0.2, 0.4, 0.6, 0.1}) {  // the second repeats the first
    offer->OnRewardAdCompleted();
    Seconds(gap);
  }
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(offer->text->text, "09:59");
  EXPECT_EQ(Prefs().GetInt("coinsCanWatchTimes", -1), 0);

  Restart();
  Calendar().Skip(120);
  offer = open();
  EXPECT_EQ(offer->text->text, "07:59");
  // 23:55 plus 2 and 5 minutes is 00:02 in the new year. There the cooldown starts over at ten
  // minutes, so 1.5 s later it reads 09:58. Another 599 s make 600.5 s, just past its end.
  Calendar().Skip(300);
  Seconds(1.5);
  EXPECT_EQ(offer->text->text, "09:58");
  EXPECT_FALSE(offer->watchAdButton->object->IsActive());
  Calendar().Skip(599);
  Frames();
  EXPECT_TRUE(offer->watchAdButton->object->IsActive());
  EXPECT_EQ(Prefs().GetInt("coinsCanWatch"), 1);
}

TEST_F(Ads, TheShopsOfferShowsItsCoinsForAMomentAndPaysOnce) {
  const auto offer = Make<WatchADsGetRewardNoWait>(R"(
WatchADsGetRewardNoWait: {keyWord: shop, watchAdButton: Watch, MoneyImage: Coins, moneytext: Coins, OnReward: .OnWatchVideo}
children: [{name: Watch, Button: {}}, {name: Coins, active: false, Image: {}, Text: {}, UITween: {}}])");
  // Completed twice in a row, the offer must pay once. OnReward is bound to OnWatchVideo, which is
  // ignored while no video is loaded, so the number of ignored calls is the number of payments.
  offer->OnRewardAdCompleted();
  offer->OnRewardAdCompleted();
  EXPECT_EQ(Logged("ignore WatchRewardAd action"), 1);  // what OnReward is bound to
  Seconds(1.2);
  EXPECT_TRUE(offer->MoneyImage->object->IsActive());
  EXPECT_EQ(offer->moneytext->text, "1000");
  Seconds(0.2);
  EXPECT_FALSE(offer->MoneyImage->object->IsActive());
}

TEST_F(Ads, TheNetworkBannerFollowsItsPlacementsAndLocks) {
  Start("all");
  EXPECT_FALSE(NetworkBanner());
  const auto top = Make("SDKBannerAdComponent: {}");
  Seconds(1);
  EXPECT_EQ(NetworkBanner()->strip->Size().x, 1280);
  EXPECT_GT(engine::ScreenCenterOf(*NetworkBanner()->strip->object).y, 600);

  const auto panel = Make("BannerToggler: {autoLockBanner: true, autoUnLockBanner: true}");
  // BannerToggler has already locked the banner for this panel. A second lock by the same holder
  // does not add up: hiding the panel once is enough to free the banner further down.
  SDKManager::LockBanner(panel);
  EXPECT_FALSE(NetworkBanner());
  top->SetActive(false);
  const auto bottom =
      Make("SDKBannerAdComponent: {ShowOption: {Position: BOTTOM, Size: Banner}, destroyToClose: true}");
  Seconds(1);
  EXPECT_FALSE(NetworkBanner());
  panel->SetActive(false);
  EXPECT_THAT(engine::ScreenCenterOf(*NetworkBanner()->strip->object),
              test::IsNear(engine::Vec2(640, 36), 1));

  bottom->Destroy();
  Seconds(1);
  EXPECT_FALSE(NetworkBanner());
  Make("SDKBannerAdComponent: {ShowOption: {Position: BOTTOM, Size: Banner}}");
  Frames();
  EXPECT_TRUE(NetworkBanner());
}

TEST_F(Ads, OnceTheNetworksWrapperIsGoneBannerCallsDoNothing) {
  Start("all");
  Make("SDKBannerAdComponent: {}");
  Seconds(1);
  // Takes the wrapper away at once while a placement is still in the scene. The calls and the two
  // frames that follow must cope without it.
  AdNetworkAdsManagers::Instance()->object->DestroyNow();
  SDKManager::LockBanner(engine::NewObject("Panel"));
  Facade().ShowBannerAd({});
  EXPECT_FALSE(Facade().IsBannerAdReady());
  Frames(2);
}

TEST_F(Ads, TheHouseKindIsDrawnAmongThoseThatAreReady) {
  const auto fullScreens = [](bool house, bool fullScreen) {
    int count = 0;
    for (int draw = 0; draw < 1000; ++draw) {
      auto kind = InterstitialHouseAd;
      // kind goes in as a default and comes back as the drawn kind. With both ready, about 51% of
      // the draws should be full-screen. Over 1000 draws the standard deviation is near 16, so the
      // margin of 50 is about three of them.
      SDKManager::CheckRandomHouseAdType(kind, house, fullScreen);
      count += kind == FullScreenInterstitialHouseAd;
    }
    return count;
  };
  EXPECT_EQ(fullScreens(true, false), 0);
  EXPECT_EQ(fullScreens(false, true), 1000);
  EXPECT_NEAR(fullScreens(true, true), 510, 50);
}

/// With a promotion server whose one game has a banner and a full-screen page.
class HouseAds : public Ads {
 protected:
  static PromotSystem::HouseViews& House() { return PromotSystemManagers::Instance()->views; }

  // flags is JSON text glued on after account_id, so unless it is empty it has to begin with a
  // comma. The server's answers and address are set before Ads::Start, which brings up the
  // managers that ask for them.
  void Start(const std::string& fill, const std::string& flags) {
    server.Answer("/game/promote/enable",
                  R"("enable_promote_other":true,"game_id":"self","account_id":"maker")" + flags);
    server.Answer("/game/promote/active/list", R"("inner_games":[)" + server.Game("other", {0, 3}) + "]");
    engine::ApplySettings(engine::ParseYaml(server.Settings()));
    Ads::Start(fill);
    const auto loaded = [] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the network runs in real time
      return Facade().IsFullScreenInterstitialHouseAdReady() &&
             PromotSystemManagers::Instance()->games.IsPromotBannerReady();
    };
    ASSERT_TRUE(RunUntil(loaded, 200));
  }

  test::PromotionServer server;
};

TEST_F(HouseAds, TheNetworkComesFirstThenTheHouseAndOnlyAtAllowedPositions) {
  Start("all", R"(,"enable_interstitial_pos":"3,5","enable_moregame_interstitial":"false")");
  // Of the three positions, GamePlay is not allowed and leaves no count, GamePause uses up the
  // network's ad, and GameFail finds none left there and falls back on the house ad.
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay, false);
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePause, false);
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
  std::vector<std::string> counted;
  for (const auto& [key, value] : Prefs().All()) {
    if (key.ends_with("{0}")) counted.push_back(key);
  }
  EXPECT_THAT(counted, testing::UnorderedElementsAre("GamePause_interstitial popup times {0}",
                                                     "GameFail_house interstitial popup times {0}"));
  EXPECT_EQ(Facade().DetectTargetAdType(InterstitialAd), FullScreenInterstitialHouseAd);

  // This one may switch to another kind and so finds the house ad ready; the other is held to its
  // own kind and reports false.
  const auto any = Make<InterstitialAdStateButton>("InterstitialAdStateButton: {}");
  const auto one =
      Make<InterstitialAdStateButton>("InterstitialAdStateButton: {autoDetectAdStateAndChangeType: false}");
  Frames();
  EXPECT_EQ(std::pair(any->preAdStateFalg, one->preAdStateFalg), std::pair(true, false));
}

TEST_F(HouseAds, TheMoreGamesListComesBeforeAHouseInterstitialUnlessItIsIgnored) {
  Start("none", "");
  const auto list = PromotSystem::PromotMoreGamesList::Instance();
  ASSERT_TRUE(RunUntil([&] { return list->readyToShow(); }, 10));
  // The last argument tells whether to pass over the more-games list. With false, the list takes
  // the place of the house interstitial.
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
  Frames(2);
  EXPECT_TRUE(list->InShowingPromotMoregameList());
  EXPECT_FALSE(House().InShowingInterstitalTypePromotItem());
  EXPECT_EQ(Prefs().GetInt("GameFail_house-ad page popup times {0}"), 1);

  SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, true);
  EXPECT_TRUE(House().InShowingInterstitalTypePromotItem());
}

TEST_F(HouseAds, TheBackKeyThatBringsUpTheListDoesNotCloseIt) {
  Make("CheckExitGame: {exitGameTemplate: {use: Services/ExitGame}}");
  Start("none", "");
  const auto list = PromotSystem::PromotMoreGamesList::Instance();
  ASSERT_TRUE(RunUntil([&] { return list->readyToShow(); }, 10));
  for (const bool shown : {true, false}) {
    // Each pass sends one whole key press, down and up. The first brings up the list and must not
    // close it with its own release; the second closes it. The list is tested for null first, as
    // it may no longer exist after closing.
    for (const bool down : {true, false}) engine::Input().Push(engine::KeyEvent{engine::Key::Escape, down});
    Seconds(1);
    EXPECT_EQ(list && list->InShowingPromotMoregameList(), shown);
  }
}

TEST_F(HouseAds, TheMoreGamesButtonShakesAfterEachAnimationWhileTheListIsReady) {
  const auto button = Make("Image: {}\nUiAnimation: {aotoPlay: false}");
  const auto shake = Make<Plumeo::Widget::UITween>("Plumeo.Widget.UITween: {tweenName: MoreGameShake}");
  int shakes = 0;
  shake->TweenStartEvent.Listen(shake.Pointer(), [&] { ++shakes; });
  const auto attention = button->Add<MoreGameAnimation>();
  attention->frameAnimation = button->Get<shell::UiAnimation>();
  attention->hasObject = engine::NewObject("Ready");
  attention->noObject = engine::NewObject("NotReady");

  Start("none", "");
  // The first shake comes once the list is ready. Six seconds later there is exactly one more, so
  // a shake follows a round of the animation and not each frame.
  ASSERT_TRUE(RunUntil([&] { return shakes == 1; }, 10));
  EXPECT_FALSE(attention->noObject->IsActive());
  Seconds(6);
  EXPECT_EQ(shakes, 2);
}

TEST_F(HouseAds, TheHouseBannerStandsInWhileTheNetworkLoadsAndWhereItIsForced) {
  // The words are joined, so two banners at once would read "networkhouse" and fail every
  // comparison below. The two frames let the placements react first.
  const auto banners = [this] {
    Frames(2);
    return std::string(NetworkBanner() ? "network" : "") + (House().IsInShowingBanner() ? "house" : "");
  };
  Start("all", "");
  EXPECT_EQ(banners(), "");
  const auto placement = Make("SDKBannerAdComponent: {destroyToClose: true}");
  Frames();
  // With its banner destroyed, the network has to load a new one, and the house banner fills the
  // gap of up to a second.
  AdNetworkAdsManagers::Instance()->DestroyBannerAd();
  placement->Send("LoadBannerAd");
  EXPECT_EQ(banners(), "house");
  Seconds(1);
  EXPECT_EQ(banners(), "network");

  // This flag is text, not a bool. "false" takes the banner away from the network although one is
  // loaded, and the house banner steps in, bound by the same locks and placements.
  PromotSystemManagers::Instance()->flags.promotFlag.enable_cash_ad_banner = "false";
  Seconds(1);
  EXPECT_EQ(banners(), "house");
  const auto panel = Make("BannerToggler: {autoLockBanner: true, autoUnLockBanner: true}");
  EXPECT_EQ(banners(), "");
  panel->SetActive(false);
  EXPECT_EQ(banners(), "house");
  placement->SetActive(false);
  EXPECT_EQ(banners(), "");
}

}  // namespace
}  // namespace services
