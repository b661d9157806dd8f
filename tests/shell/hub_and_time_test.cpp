/*
 * Checks two services: the hub, which calls methods by name on registered observers, and the time
 * manager, which holds the time scale at 0 while something freezes it. Hearers record what reaches
 * them, so the hub tests count deliveries after posts. The time tests step frame by frame, because
 * the manager applies a changed scale during a frame and not at the call.
 */
#include "engine/content/scenes.h"
#include "shell/messages/notification_center.h"
#include "shell/time/time_manager.h"
#include "support/world_test.h"

namespace shell {
namespace {

using engine::Ref;

struct Hearer : engine::Component {
  void Rang(const Notification& notification) {
    // The post is recorded before the reaction runs, so a reaction that changes the observers
    // cannot lose the post that set it off.
    heard.push_back(notification);
    if (reaction) reaction();
  }

  std::vector<Notification> heard;
  std::function<void()> reaction;
};

COMPONENT(Hearer, engine::Component, METHODS(Rang));

using MessageHub = test::WorldTest;
using TimeScale = test::WorldTest;

TEST_F(MessageHub, ReachesEveryComponentOfAnObserverOnceWhoeverSends) {
  // Both hearers sit on one object and only the first is registered, twice, yet the second must
  // hear each of the two posts exactly once.
  const auto hearers = Make("Hearer: [{}, {}]")->GetAll<Hearer>();
  Hub()->AddObserver(hearers[0], "Rang", hearers[0]);
  Hub()->AddObserver(hearers[0], "Rang");
  Hub()->PostNotification(hearers[1], "Rang");
  Hub()->PostNotification(nullptr, "Rang", NotificationCenter::Table{{"who", hearers[0]}});

  ASSERT_EQ(hearers[1]->heard.size(), 2u);
  EXPECT_EQ(hearers[1]->heard[0].sender.Pointer(), hearers[1].Pointer());
  EXPECT_FALSE(hearers[1]->heard[0].data);
  EXPECT_TRUE(hearers[1]->heard[1].data->contains("who"));
}

TEST_F(MessageHub, AReceiverMayChangeTheObservers) {
  std::vector<Ref<Hearer>> hearers;
  for (int i = 0; i < 4; ++i) hearers.push_back(Make<Hearer>("Hearer: {}"));
  for (int i = 0; i < 3; ++i) Hub()->AddObserver(hearers[i], "Rang");
  // The reaction runs in the middle of the first post. Hearer 0 leaves after one delivery, hearer
  // 2 must not be skipped although two before it have gone, and hearer 3, added during the post,
  // hears only the second one.
  hearers[0]->reaction = [&] {
    Hub()->RemoveObserver(hearers[0], "Rang");
    hearers[1]->object->DestroyNow();
    Hub()->AddObserver(hearers[3], "Rang");
  };
  Hub()->PostNotification(nullptr, "Rang");
  Hub()->PostNotification(nullptr, "Rang");
  EXPECT_EQ(hearers[0]->heard.size(), 1u);
  EXPECT_EQ(hearers[2]->heard.size(), 2u);
  EXPECT_EQ(hearers[3]->heard.size(), 1u);
}

TEST_F(MessageHub, APostThatOnlyAListenerHearsIsNotReportedAsUnheard) {
  const auto owner = Make<Hearer>("Hearer: {}");
  int heard = 0;
  Hub()->Listen(owner.Pointer(), "Opened", [&] { ++heard; });
  Hub()->PostNotification(nullptr, "Opened");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Logged("Notify list not found"), 0);
}

TEST_F(MessageHub, EndsWithItsScene) {
  AddFile("Scenes/Empty.scene.yaml", "children: []");
  const auto hearer = Make<Hearer>("Hearer: {}");
  // The hearer outlives the scene but its registration does not, so the later post finds no list
  // and logs that.
  hearer->object->KeepAcrossScenes();
  Hub()->AddObserver(hearer, "Rang");
  engine::LoadScene("Empty");
  Frames();
  Hub()->PostNotification(nullptr, "Rang");
  EXPECT_TRUE(hearer->heard.empty());
  EXPECT_EQ(Logged("Notify list not found in PostNotification: Rang"), 1);
}

TEST_F(TimeScale, TheWantedScaleReturnsWhenTheLastHolderHasGone) {
  const auto released = engine::NewObject("released");
  const auto destroyed = engine::NewObject("destroyed");
  // The first object freezes twice, but a single UnFreezeTime must release it, so holders are not
  // counted per call.
  for (const auto& holder : {released, released, destroyed}) TimeManager::FreezeTime(holder);
  TimeManager::SetScale(0.3f);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());
  EXPECT_EQ(engine::Time().scale, 1);

  TimeManager::UnFreezeTime(released);
  // A destroyed holder never unfreezes, so the manager has to notice that it is gone. The first
  // frame still ends at 0, and the second brings back the 0.3 asked for during the freeze.
  destroyed->DestroyNow();
  Frames();
  EXPECT_EQ(engine::Time().scale, 0);
  Frames();
  EXPECT_EQ(engine::Time().scale, 0.3f);
  EXPECT_EQ(Logged("Fix TimeSale :0.3"), 1);
}

TEST_F(TimeScale, AFreezerHoldsAndReleasesByItsFlagsOrTheScenesName) {
  AddFile("Scenes/TestCover.scene.yaml", "children: []");
  engine::LoadScene("TestCover");
  Frames();
  // The two flags give the freeze expected while the freezer is enabled and after it is disabled.
  // The scene's name contains "cover" when case is ignored, but not "game".
  const std::tuple<std::string, bool, bool> cases[] = {
      {"{alwaysFreeze: true}", true, true},
      {"{alwaysFreeze: true, alwaysUnFreeze: true}", true, false},
      {"{freezeTimeSceneKeywords: [game, cover]}", true, false},
      {"{freezeTimeSceneKeywords: [game]}", false, false},
  };
  for (const auto& [fields, whileEnabled, afterwards] : cases) {
    const auto freezer = Make("TimeFreezer: " + fields);
    EXPECT_EQ(TimeManager::IsTimeFreeze(), whileEnabled) << fields;
    freezer->SetActive(false);
    EXPECT_EQ(TimeManager::IsTimeFreeze(), afterwards) << fields;
    // The first case is still frozen here, so its holder is destroyed and given two frames to be
    // dropped before the next case starts.
    freezer->Destroy();
    Frames(2);
  }
}

TEST_F(TimeScale, ASecondManagerDestroysItself) {
  const Ref<TimeManager> first = TimeManager::Instance();
  const auto second = Make("TimeManager: {}");
  Frames();
  // The reference itself turns false once its object has been destroyed.
  EXPECT_FALSE(second);
  EXPECT_EQ(TimeManager::Instance(), first);
}

}  // namespace
}  // namespace shell
