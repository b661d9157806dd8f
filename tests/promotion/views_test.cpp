/*
 * Drives cards, lists, the pager, the offer wall, broadcasts and videos through simulated frames,
 * and checks what they show, open and report. Tests that need games load them first, since cards
 * and lists take their records from the manager; then they build a view on a canvas with Show.
 * Seconds moves time for anything that runs on a timer, while Settle and WaitFor are for requests
 * and file reads, whose end no game timer decides.
 */
#include <filesystem>
#include <limits>

#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "promotion/promotion_test.h"
#include "promotion/views/promot_broadcast.h"
#include "promotion/views/promot_item.h"
#include "promotion/views/promot_more_games_list.h"
#include "promotion/views/promot_offer_wall_list.h"
#include "promotion/views/promot_scroll_list_page_select.h"
#include "promotion/views/promot_video_player.h"
#include "shell/time/time_manager.h"
#include "support/sample_media.h"

namespace PromotSystem {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

class ViewsTest : public PromotionTest {
 protected:
  template <class T>
  engine::Ref<T> Show(const std::string& description) {
    // The text becomes the canvas's only child, so it has to be a complete YAML mapping in braces.
    return Make<T>("{use: Ui/Canvas, children: [" + description + "]}");
  }
  void PromoteGames(const std::vector<std::string>& games) {
    // The reply has to be in place before StartUp, which asks for the list. Each entry is a
    // finished JSON object.
    server.Answer(kListPath, R"("inner_games":[)" + engine::Join(games, ",") + "]");
    StartUp();
  }
  GamePtr Game(const std::string& id) { return Manager().games.GetGameInfoFromAllGameList(id); }
};

TEST_F(ViewsTest, AnImpressionNeedsTwoUnbrokenSecondsOnScreenAndATapIsReported) {
  PromoteGames({server.Game("a")});
  Manager().views.ShowBannerAd({PromotBannerPosition::Botton, PromotBannerType::Banner});
  const auto card = engine::FindByType<PromotDetailFillItem>();
  EXPECT_EQ(card->rectTransform()->AnchoredPosition(), Vec2(0, 36));
  // Moves the card, lets the time pass and returns all impressions reported so far, not just the
  // new ones.
  const auto impressionsAfter = [&](float y, double seconds) {
    card->rectTransform()->SetAnchoredPosition({0, y});
    Seconds(seconds);
    Settle();
    return server.Count("/statistic/resource/show");
  };
  // At 36 the card is fully on screen, at 20 it is not. After 1.9 seconds the short move away
  // starts the count afresh, so another 1.9 are still too few although the sum is 3.8. The last
  // 0.2 bring the unbroken stretch to 2.1 and the report goes out.
  EXPECT_EQ(impressionsAfter(36, 1.9), 0);
  EXPECT_EQ(impressionsAfter(20, 0.1), 0);
  EXPECT_EQ(impressionsAfter(36, 1.9), 0);
  EXPECT_EQ(impressionsAfter(36, 0.2), 1);

  card->Get<engine::Button>()->onClick.Raise();
  Settle();
  EXPECT_THAT(server.Bodies("/statistic/resource/click"), ElementsAre(HasSubstr("a-0")));
  card->ClearInfo();
  // A tap on a cleared card opens nothing: the single address below comes from the tap before.
  card->Get<engine::Button>()->onClick.Raise();
  EXPECT_THAT(engine::TheDevice().openedAddresses, ElementsAre(HasSubstr("com.maker.a")));
}

TEST_F(ViewsTest, ARefilledCardKeepsNothingOfTheGameBefore) {
  // a has media of types 0 and 2, b only of type 0, so the second picture has nothing to replace
  // it when b moves in.
  PromoteGames({server.Game("a", {0, 2}), server.Game("b")});
  const auto card = Show<PromotDetailFillItem>("{use: Promotion/PosterCard}");
  // With a second button the card has to choose between two.
  card->freeDownLoadButtons.push_back(engine::NewObject("Second"));
  card->FillInfo(Game("a"));
  Settle();
  EXPECT_TRUE(card->imageInfos[1].image->sprite);
  // Filling again and again must not pile up ids or leave both buttons on.
  for (int fill = 0; fill < 10; ++fill) card->FillInfo(Game("b"));
  EXPECT_FALSE(card->imageInfos[1].image->sprite);
  EXPECT_THAT(card->resource_ids, ElementsAre("b-0"));
  // Unequal states mean that exactly one of the two is active.
  EXPECT_NE(card->freeDownLoadButtons[0]->IsActive(), card->freeDownLoadButtons[1]->IsActive());
}

TEST_F(ViewsTest, ARecordWithNeitherIdNorNameIsNeitherSeenNorTapped) {
  PromoteGames({server.Game("a")});
  const auto card = Show<PromotDetailFillItem>("{use: Promotion/Card}");
  card->FillInfo(Game("a"));
  card->SendDisplayedPromotEvent(true);
  // This record has an address to open but neither id nor name, and that alone must keep it from
  // being reported or opened.
  card->FillInfo(std::make_shared<PromotResponseGameInfoAndResource>(
      PromotResponseGameInfoAndResource{{.url = "market://details?id=com.maker.nameless"}}));
  card->SendDisplayedPromotEvent(true);
  // Longer than the two seconds an impression needs. a was replaced before its own two seconds
  // were over, so it is not reported either.
  Seconds(3);
  card->SendClickPromotEvent();
  card->OpenPromotItem();
  Settle();
  EXPECT_EQ(Logged("Null Game Info"), 1);
  EXPECT_EQ(server.Count("/statistic/resource/") + server.Count("/statistic/game/inner"), 0);
  EXPECT_THAT(engine::TheDevice().openedAddresses, testing::IsEmpty());
}

TEST_F(ViewsTest, TheBannerWaitsForItsLastHolderAndAWindowThatIsNotMadeIsNoSuccess) {
  // The window's description is now just a name, so opening it yields no window and the call at
  // the end has to return false.
  AddFile("PromotMoregames.yaml", "name: Empty");
  PromoteGames({server.Game("a")});
  HouseViews& views = Manager().views;
  const ObjectRef first = engine::NewObject("First"), second = engine::NewObject("Second");
  views.ShowBannerAd();
  views.LockBanner(first);
  views.LockBanner(second);
  views.UnLockBanner(first);
  // One of the two holders is left, so there is no banner yet. The second release makes it at
  // once, with no frame in between.
  EXPECT_FALSE(engine::FindByName("PromotBanner"));
  views.UnLockBanner(second);
  EXPECT_TRUE(engine::FindByName("PromotBanner"));
  EXPECT_FALSE(views.OpenPromotMoreGames(false));
}

TEST_F(ViewsTest, AFilteredListRepeatsNoGameAndOutlastsAnEmptiedPageAndAFailedOne) {
  const auto page = [&](const std::string& plain, const std::string& other, std::vector<int> types) {
    return "[" + server.Game(plain) + "," + server.Game(other, types) + "]";
  };
  // The list lets through only games with a medium of type 2, which are q and u. Filtering leaves
  // nothing of the middle page, and loading has to go on past it to the third.
  const std::vector pages = {page("p", "q", {0, 2}), page("r", "s", {0}), page("t", "u", {0, 2})};
  server.AnswerPages(pages);
  PromoteGames({server.Game("a")});
  const auto list = Show<PromotScrollList>(
      "{use: Promotion/OthersGrid, PromotScrollList_UnPromotGames: {resourceTypes: [RectangleHouseAd]}}");
  const auto loadMore = [&] {
    Frames();
    list->LoadNextPage();
    Settle();
  };
  server.AnswerWith(kPagePath, {"", 500});
  loadMore();
  // A failed page is not the end of the list: the next call has to try again.
  EXPECT_FALSE(list->hasLoadAllContent);
  server.AnswerPages(pages);
  loadMore();
  EXPECT_THAT(Ids(list->infos), ElementsAre("q", "u"));
  loadMore();
  // Only a call that finds no further page marks the list as complete.
  EXPECT_TRUE(list->hasLoadAllContent);
}

TEST_F(ViewsTest, TheMoreGamesListCallsBackOnceForItsLastRequestAndOnlyShowsWhatIsAllowed) {
  std::string heard;
  // Makes a callback that writes its own name into heard. Reading heard with std::exchange also
  // empties it, so each check sees only what came since the last one.
  const auto tell = [&](const std::string& what) { return [&heard, what] { heard += what + " "; }; };
  auto list = PromotMoreGamesList::Instance();
  list->InitWithCheckTimeout(0);
  EXPECT_FALSE(list->object->IsActive());
  // No game is loaded and the time allowed is zero, so the failure is reported within the call,
  // before a frame runs.
  list->ShowAndCheckAfterTimeout(tell("shown"), tell("failed"), false, false);
  EXPECT_EQ(std::exchange(heard, ""), "failed ");

  PromoteGames({server.Game("a")});
  list->InitWithCheckTimeout();
  WaitFor([&] { return list->readyToShow(); });
  Manager().flags.promotFlag.enable_moregame_interstitial = "false";
  // The flag was just switched off, and this call asks for it to be checked; the calls below do
  // not and are shown in spite of it.
  list->ShowAndCheckRightNow(tell("shown"), tell("refused"), /*checkAllowMoregameInterstitial=*/true);
  Frames();
  EXPECT_EQ(std::exchange(heard, ""), "refused ");
  EXPECT_FALSE(list->InShowingPromotMoregameList());

  list->ShowAndCheckAfterTimeout(tell("first"), tell("first failed"), false, false);
  // The second request takes the place of the first, whose callbacks both stay silent.
  list->ShowAndCheckAfterTimeout(tell("second"), tell("second failed"), false, false);
  Frames();
  EXPECT_TRUE(list->InShowingPromotMoregameList());
  list->CloseGameList();
  EXPECT_EQ(heard, "second ");
  Seconds(0.6);
  // By default a closed list is destroyed, which empties this reference.
  EXPECT_FALSE(list);

  list = PromotMoreGamesList::Instance();
  // From here on closing only hides the list, so the same object can be shown again.
  list->destroyToClose = false;
  Seconds(2);  // the wait after start-up, which only a list that is there counts down
  // The first close takes half a second: the list still shows after 0.4 and is inactive after 0.6.
  // The second hides it at once, so no time passes before either check.
  for (const float hiddenAfter : {0.5f, 0.f}) {
    list->ShowAndCheckRightNow(nullptr, nullptr, false);
    Frames();
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    list->CloseGameList();
    Seconds(hiddenAfter * 0.8);
    EXPECT_EQ(list->InShowingPromotMoregameList(), hiddenAfter > 0);
    Seconds(hiddenAfter * 0.4);
    EXPECT_FALSE(list->object->IsActive());
  }
}

TEST_F(ViewsTest, ASplashRequestGivesAnInterstitialASecondOfGameTimeToGetReady) {
  PromoteGames({server.Game("a")});
  auto& readiness = engine::RunState<InterstitialReadiness>();
  for (const bool networkAdReady : {false, true}) {
    const auto list = PromotMoreGamesList::Instance();
    list->InitWithCheckTimeout();
    WaitFor([&] { return list->readyToShow(); });
    // Copied, because the callback stays in the run's state after this round's variable is gone.
    readiness.ask = [=] { return InterstitialReadiness::Answers{.networkAd = networkAdReady}; };
    // At half speed one second of game time takes two of the seconds counted here. 1.8 of them are
    // 0.9 of game time and too few, 2.2 are 1.1 and enough. If the network ad is ready, the list
    // shows without that wait.
    shell::TimeManager::SetScale(0.5f);
    list->ShowAndCheckAfterTimeout(nullptr, nullptr, false, /*checkSpalshAd=*/true);
    Frames();
    EXPECT_EQ(list->InShowingPromotMoregameList(), networkAdReady);
    Seconds(1.8);
    EXPECT_EQ(list->InShowingPromotMoregameList(), networkAdReady);
    Seconds(0.4);
    EXPECT_TRUE(list->InShowingPromotMoregameList());
    list->CloseGameList();
    Seconds(0.6);
  }
}

TEST_F(ViewsTest, ADragPastHalfAPageOrAQuickFlickTurnsOnePage) {
  Promote({"a", "b", "c", "d", "e", "f", "g"});
  StartUp();
  const auto pager =
      Show<PromotScrollListPageSelect>("{use: Promotion/Pages, EmptyTouchAutoActionDeal: none}");
  Frames(2);
  // Distance, duration and the page expected afterwards; each drag starts where the last one
  // ended. 20 is too short even when quick, and 40 turns the page only when quick. 600 in 0.1
  // seconds still turns a single page, from 1 to 2, and the next 600 finds no page beyond 2. The
  // last drag goes back.
  const struct {
    float distance;
    double seconds;
    int page;
  } drags[] = {{-20, 0.1, 0}, {-40, 0.4, 0}, {-40, 0.1, 1}, {-600, 0.1, 2}, {-600, 0.4, 2}, {40, 0.1, 1}};
  for (const auto& [distance, seconds, page] : drags) {
    engine::Rect& content = *pager->scrollRect()->content;
    pager->OnDrag({.dragging = true});
    // The test moves the content itself, since the drag event carries no distance.
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(distance, 0));
    Seconds(seconds);
    pager->OnEndDrag({});
    // Gives the pager time to come to rest, as the comparison below is exact.
    Seconds(2);
    EXPECT_EQ(pager->nowValue(), pager->pageOffset * page) << distance << " in " << seconds;
  }
}

TEST_F(ViewsTest, OffersAreClaimedTogetherOnceAndTheirSumSaturates) {
  // Two such offers add up to 4,000,000,000, beyond the largest int of 2,147,483,647, so the
  // payment has to stop at that limit.
  const std::string offer = R"("gtoken":"2000000000","gtoken_desc":"Play")";
  PromoteGames({server.Game("a", {0}, offer), server.Game("b", {0}, offer), server.Game("c")});
  std::vector<int> paid;
  PromotOfferWallList::OnOfferWallReward().Listen(&Manager(), [&](int total) { paid.push_back(total); });
  for (const std::string id : {"a", "a", "b"})
    PromotOfferWallList::AddOfferWallItem({Game(id), {}, nullptr, true});
  // Neither game is installed yet, so this claim must pay nothing.
  PromotOfferWallList::TryClaimOfferWallReward();
  PromotOfferWallList::ShowOfferWall();
  Install("a");
  Install("b");
  engine::SetAppFocus(false);
  engine::SetAppFocus(true);
  Frames();
  EXPECT_FALSE(engine::FindByType<PromotOfferWallList>());
  PromotOfferWallList::TryClaimOfferWallReward();
  // The claim before has used up the offers. A second payment would show as another entry in paid.
  PromotOfferWallList::TryClaimOfferWallReward();
  EXPECT_THAT(paid, ElementsAre(std::numeric_limits<int>::max()));
}

TEST_F(ViewsTest, ABroadcastCanBeClosedAfterItsDelayAndComesBack) {
  server.Answer("/game/broadcast", R"("result":[{"id":"7","content":"Hello","link":"file:///etc/passwd"}])");
  StartUp();
  const auto view = Show<PromotBroadcast>("{use: Promotion/Broadcast}");
  // Coarse frames keep the long waits cheap: 99 seconds are 990 frames.
  fps = 10;
  Seconds(99);
  // The link has a file scheme and is not opened.
  view->OnClickBroadcast();
  EXPECT_TRUE(engine::TheDevice().openedAddresses.empty());
  EXPECT_FALSE(view->closeButton->object->IsActive());
  // This makes 101 seconds in all, past the 100 after which the broadcast may be closed. Once
  // closed, it stays hidden for just as long and returns with its close delay running again.
  Seconds(2);
  EXPECT_TRUE(view->closeButton->object->IsActive());
  view->closeButton->onClick.Raise();
  Seconds(99);
  EXPECT_FALSE(view->itemRoot->IsActive());
  Seconds(2);
  EXPECT_TRUE(view->closeDelayRoot->IsActive());

  view->OnCloseClick();
  // The view is gone while the pause runs out, so the time of return cannot be kept in the view
  // itself.
  view->object->Destroy();
  Seconds(101);
  const auto onNextScreen = Show<PromotBroadcast>("{use: Promotion/Broadcast}");
  Frames(2);
  EXPECT_TRUE(onNextScreen->itemRoot->IsActive());
}

TEST_F(ViewsTest, AVideoLoopsWithItsSoundAlsoWhenItCannotBeCopiedAndAPlaylistIsRefused) {
  const std::string video = DataFolder() / "clip.mp4", playlist = DataFolder() / "list.mp4";
  engine::files::Write(video, test::SampleVideo());
  engine::files::Write(playlist, "ffconcat version 1.0\nfile clip.mp4\n");
  engine::files::CreateFolder(engine::TheDevice().CacheFolder());
  // A plain file occupies the name of the cache folder, so the copy fails and the video has to
  // play from where it is.
  engine::files::Write(engine::TheDevice().CacheFolder() / "cachePromot", "in the folder's way");
  const auto player =
      Show<PromotVideoPlayer>("{use: Promotion/Screen, active: false, with: {size: 400, fit: FitOutside}}");
  player->SetVideoFilePath(video);
  EXPECT_EQ(Logged("To InnerCache"), 1);
  // The path was set while the player was inactive; playback has to start when it is switched on.
  player->object->SetActive(true);
  // Game time stands still, yet the video must go on. The clip is one second at 10 frames a
  // second, so after 1.55 seconds it is about 5 frames into its second round.
  engine::Time().scale = 0;
  Seconds(1.55);
  EXPECT_NEAR(player->videoCtrl->Frame(), 5, 1);
  // Fitting outside makes the shorter side 400 and lets the longer one stick out: 712 by 400.
  EXPECT_EQ(player->videoRawImage->Get<engine::Rect>()->Size(), Vec2(712, 400));
  EXPECT_NEAR(player->videoCtrl->audioSource->clip->Seconds(), 1, 0.1);
  EXPECT_TRUE(player->videoCtrl->audioSource->IsPlaying());

  // The name ends in .mp4 but the content is a playlist, so the ending cannot decide what is
  // played.
  player->SetVideoFilePath(playlist);
  Frames(2);
  EXPECT_EQ(Logged("no plain video"), 1);
  EXPECT_EQ(player->videoRawImage->texture, player->empty_VideoTexture);
}

TEST_F(ViewsTest, TheOwnCopyOfAVideoIsMadeAgainAndPlayedAnewOnceTheSharedFileChanges) {
  namespace files = engine::files;
  const std::string shared = DataFolder() / "4_7.mp4";
  files::Write(shared, "first");
  const std::string copy = PromotVideoPlayer::CheckCopyVideoFile(shared);
  const auto copiedAt = std::filesystem::last_write_time(copy);
  EXPECT_EQ(PromotVideoPlayer::CheckCopyVideoFile(shared), copy);
  // An unchanged time of writing shows that the second call made no new copy.
  EXPECT_EQ(std::filesystem::last_write_time(copy), copiedAt);
  // As long as "first", so the size cannot give the change away. The time is set by hand, as both
  // writes might otherwise carry the same one.
  files::Write(shared, "other");
  std::filesystem::last_write_time(shared, copiedAt + std::chrono::seconds(1));
  PromotVideoPlayer::CheckCopyVideoFile(shared);
  EXPECT_EQ(files::Read(copy), "other");

  const std::string video = DataFolder() / "4_8.mp4";
  files::Write(video, test::SampleVideo());  // a second at 10 frames a second
  const auto player = Show<PromotVideoPlayer>("{use: Promotion/Screen, with: {size: 400, fit: FitOutside}}");
  player->SetVideoFilePath(video);
  Seconds(0.5);
  EXPECT_GE(player->videoCtrl->Frame(), 4);
  files::Write(video, test::SampleVideo());
  std::filesystem::last_write_time(video,
                                   std::filesystem::file_time_type::clock::now() + std::chrono::seconds(1));
  // The same path again, now with a newer file. Played anew, the clip is near frame 2 after 0.2
  // seconds; had it run on, it would be near 7.
  player->SetVideoFilePath(video);
  Seconds(0.2);
  EXPECT_LT(player->videoCtrl->Frame(), 4);
}

}  // namespace
}  // namespace PromotSystem
