/*
 * Checks what rewards pay and show: the weighted draw, the press on a gift, coins paid through an
 * animation, the gift's music and the daily window. Where the draw matters, a random stream fixed
 * at its top end replaces the usual one. The payment tests compare the player's money with what it
 * was before, after enough seconds for the animations to run.
 */
#include "engine/audio/playlist_controller.h"
#include "engine/content/templates.h"
#include "meta/rewards/fly_rewards.h"
#include "meta/rewards/flying_gift.h"
#include "shell/data/progress.h"
#include "support/world_test.h"

namespace meta {
namespace {

using Rewards = test::WorldTest;
using shell::Player;

constexpr std::string_view kResponses = R"(
Canvas: {}
RewardResponses: {cashAnim: Gain, cashAnimText: Gain, TargetText: Reward}
children:
  - {name: Gain, Text: {}, GetRewardAnim: {targetText: .}}
  - {name: Reward, Text: {text: "120"}})";

struct Highest : engine::RandomStream {
  float Value() override { return 1; }
};

TEST_F(Rewards, TheHighestDrawTakesTheLastAction) {
  engine::Provide<engine::RandomStream>(std::make_unique<Highest>());
  const auto rewards = engine::NewObject("Gift")->Add<FlyRewards>();
  // The weights add up to 4, and a draw of 1 falls right on that total. It must still give an
  // action, the last one, and not run past the list.
  rewards->SetActionList({{.weight = 1}, {.weight = 3}});
  EXPECT_EQ(rewards->GetRandomActionIndex(), 1);
}

TEST_F(Rewards, APressSwellsTheGiftFromTheSizeItHasWhenFirstPressed) {
  const auto press = engine::NewObject("Gift")->Add<ButtonScaleTween_FlyReward>();
  Frames();
  press->object->SetLocalScale(engine::Vec3(2));  // grown by its own tween since its first frame
  press->OnPointerDown({});
  Seconds(0.5);
  // A tenth more than 2. Had the size been taken on the first frame, before it was set to 2, this
  // would not hold.
  EXPECT_NEAR(press->object->LocalScale().x, 2.2, 1e-4);
  press->OnPointerUp({});
  Seconds(0.5);
  EXPECT_NEAR(press->object->LocalScale().x, 2, 1e-4);
  press->OnPointerDown({});
  Seconds(0.5);
  EXPECT_NEAR(press->object->LocalScale().x, 2.2, 1e-4);
}

TEST_F(Rewards, CoinsThatWaitForTheirAnimationArePaidOnceEvenIfItIsCutShort) {
  const auto responses = engine::Build(engine::ParseYaml(kResponses))->Get<RewardResponses>();
  const int before = Player()->money;
  responses->CoinReward(50);
  Seconds(3);
  responses->CoinReward(7);
  Seconds(1);
  // The 7 coins are still waiting for their animation here. Destroying the object must pay them,
  // and the 3 s after that must not pay them again, hence 57 in the end.
  EXPECT_EQ(Player()->money, before + 50);
  responses->object->Destroy();
  Seconds(3);
  EXPECT_EQ(Player()->money, before + 57);
}

TEST_F(Rewards, ADoubledRewardCountsUpWithoutOvershoot) {
  const auto responses = engine::Build(engine::ParseYaml(kResponses))->Get<RewardResponses>();
  responses->CoinRewardWithAnim(1);
  for (int frame = 0; frame < 400; ++frame) {
    Frames(1);
    // Looked at in every frame, because an overshoot that is put right by the end would not show
    // in the final text.
    ASSERT_LE(engine::ParseInt(responses->TargetText->text), 240);
  }
  EXPECT_EQ(responses->TargetText->text, "240");
}

TEST_F(Rewards, TheMusicComesBackAfterAGiftThatIsEndedTwice) {
  engine::Playlists().Start("InFreeModeGame");
  const auto gift = engine::Build(engine::ParseYaml(R"(
FlyRewardControl: {flyingGift: Gift, pathList: [Path]}
children: [{name: Gift, FlyFollowSpline: {}}, {name: Path, Spline: {}}])"))
                        ->Get<FlyRewardControl>();
  gift->StartShow();
  EXPECT_EQ(engine::Playlists().PlaylistName(), "GIFT");
  gift->ShowOver();
  // The second end must neither bring the gift's music back nor lose the playlist that was playing
  // before the show.
  gift->ShowOver();
  EXPECT_EQ(engine::Playlists().PlaylistName(), "InFreeModeGame");
}

TEST_F(Rewards, AGiftPlaylistListedTwiceMayGoOnPlaying) {
  engine::Provide<engine::RandomStream>(std::make_unique<Highest>());
  engine::Playlists().Start("InFreeModeGame");
  const auto gift = engine::Build(engine::ParseYaml(R"(
FlyRewardControl: {flyingGift: Gift, pathList: [Path], giftBGMusics: [GIFT, InFreeModeGame, InFreeModeGame]}
children: [{name: Gift, FlyFollowSpline: {}}, {name: Path, Spline: {}}])"))
                        ->Get<FlyRewardControl>();
  gift->StartShow();
  EXPECT_EQ(engine::Playlists().PlaylistName(), "InFreeModeGame");
}

TEST_F(Rewards, TheFiveDayWindowPaysOnceADay) {
  const int before = Player()->money;
  for (int opening = 0; opening < 2; ++opening) {
    engine::Spawn("DailyBonusCanvas");
    // The calendar is not moved between the openings, so the second falls on the same day and must
    // leave the sum at 100.
    Seconds(3);
    EXPECT_EQ(Player()->money, before + 100);
  }
}

}  // namespace
}  // namespace meta
