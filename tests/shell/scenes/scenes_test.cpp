/*
 * Checks the ways of moving between scenes and the darkening that goes with them. The fixture
 * writes three empty scenes and starts in A; the tests then request a change and watch the scene's
 * name, the fader's alpha or a witness's call count as time runs. Expected moments are bracketed
 * by one wait that must fail and a second that must succeed. A request made while another is under
 * way is dropped, so the order of requests decides the target.
 */
#include "engine/content/scenes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/fades.h"
#include "shell/scenes/loading.h"
#include "shell/scenes/scene_changer.h"
#include "shell/scenes/scene_loading.h"
#include "shell/time/time_manager.h"
#include "support/world_test.h"

namespace shell {
namespace {

using engine::SceneName;

struct FadeWitness : engine::Component {
  int calls = 0;
  void Count() { ++calls; }
};
COMPONENT(FadeWitness, engine::Component, METHODS(Count));

class Scenes : public test::WorldTest {
 protected:
  Scenes() {
    for (const char* name : {"A", "B", "C"})
      AddFile(fmt::format("Scenes/{}.scene.yaml", name), "children: []");
    engine::LoadScene("A");
    Frames();
  }

  // Returns as soon as the scene is reached and gives up after the given time. A failed wait uses
  // up its whole time, so successive waits add up.
  bool Reaches(const std::string& scene, double seconds) {
    return RunUntil([&] { return SceneName() == scene; }, seconds);
  }
  // The effect is used without a null check, so call this only while a fade exists.
  static float Darkness() { return engine::FindByType<FadeEffect>()->fader->color.a; }
};

TEST_F(Scenes, TheLoadingSceneLeadsOnFromAPauseAndADroppedRequestChangesNothing) {
  const auto kept = Make<FadeWitness>("FadeWitness: {}");
  kept->object->KeepAcrossScenes();
  // The callback is due after 1 second, and the waits below take at least 0.48 plus 0.9, yet the
  // count must still be 0 at the end.
  tween::After(kept.Pointer(), 1, [kept] { kept->Count(); });
  TimeManager::SetScale(0);
  Loading::LoadScene("B");
  Loading::LoadScene("C");

  EXPECT_FALSE(Reaches("Loading", 0.48));
  EXPECT_TRUE(Reaches("Loading", 0.1));
  EXPECT_FALSE(Reaches("B", 0.9));
  EXPECT_FALSE(engine::FindByName("changer"));
  EXPECT_TRUE(Reaches("B", 1));
  EXPECT_EQ(TimeManager::scale(), 1);
  EXPECT_EQ(ChangeScene::lastSceneName(), "A");
  EXPECT_EQ(kept->calls, 0);
}

TEST_F(Scenes, ATimedLoadingSceneFillsItsBarAndFadesOn) {
  AddFile("Scenes/Timed.scene.yaml",
          "children: [{Image: {}, Loading: {imgFill: ., isAsync: false, keepTime: 2}}]");
  Loading::LoadScene("B", "Timed");
  ASSERT_TRUE(Reaches("Timed", 1));
  // One second of a keepTime of 2 fills half of the bar, hence 0.5.
  Seconds(1);
  EXPECT_NEAR(engine::FindByType<Loading>()->imgFill->fillAmount, 0.5, 0.02);
  EXPECT_TRUE(Reaches("B", 1.7));
  EXPECT_EQ(Darkness(), 1);
}

TEST_F(Scenes, AFadeSendsItsMessageAtBlackAndDropsASecondRequest) {
  const auto witness = Make<FadeWitness>("FadeWitness: {}");
  TimeManager::SetScale(0);
  FadeEffect::DoFade(0.6f, witness->object, "Count", 0.6f);
  // Had this shorter request replaced the first, the alpha after 0.3 seconds would not be near
  // 0.5, which is 0.3 of the first fade's 0.6.
  FadeEffect::DoFade(0.1f, witness->object, "Count", 0);
  Seconds(0.3);
  EXPECT_NEAR(Darkness(), 0.5, 0.04);
  EXPECT_EQ(witness->calls, 0);
  // At 1.1 seconds the screen is still held black, and at 1.9 the effect has removed itself after
  // a single call.
  Seconds(0.8);
  EXPECT_EQ(Darkness(), 1);
  Seconds(0.8);
  EXPECT_EQ(witness->calls, 1);
  EXPECT_FALSE(engine::FindByType<FadeEffect>());
}

TEST_F(Scenes, ASceneFadeGoesThereAndBackAndClearsEvenWhenTweensAreKilled) {
  FadeEffect::DoChangeScene("B", 0.2f, 0.2f);
  ASSERT_TRUE(Reaches("B", 0.3));
  // Killing the tweens on arrival must not leave the fade stuck, because an unfinished one would
  // make the request to go back a dropped one.
  tween::KillAll();
  Seconds(0.5);
  FadeEffect::BackLastScene(0.2f, 0);
  EXPECT_TRUE(Reaches("A", 0.3));
}

TEST_F(Scenes, ABlackCanvasRisesDarkensAndSinksAgain) {
  const auto panel = Make<BlackCanvas>(
      "{Canvas: {}, Image: {color: '#0000'}, FadeWitness: {}, BlackCanvas: {endaction: .Count}}");
  panel->startBlack();
  Seconds(1.2);
  EXPECT_EQ(panel->Get<engine::Image>()->color.a, 1);
  EXPECT_EQ(panel->Get<engine::Canvas>()->sortOrder, 2);
  Seconds(1);
  EXPECT_EQ(panel->Get<engine::Canvas>()->sortOrder, -2);
  EXPECT_EQ(panel->Get<FadeWitness>()->calls, 1);
}

TEST_F(Scenes, TheDresserAppliesTheChosenMap) {
  AddFile("game_data.json",
          R"({"UserData": [{"key": "UserData"}], "SceneData": [{"key": "scene3", "itemSkin": 2,
      "light": 0.5, "roadTexture": "Art/Cloud", "groundTexture": "Art/Hills"}]})");
  // The map is chosen before the dresser is made, because the checks follow its creation without a
  // frame in between.
  engine::Prefs().SetText("UserData_nowScene", "scene3");
  const auto sun = Make<engine::Light>("{name: Directional light, Light: {}}");
  const auto dresser = Make<SceneChanger>("SceneChanger: {road: {gloss: 1}, ground: {gloss: 0}}");
  EXPECT_EQ(dresser->road->texture->name, "Cloud");
  EXPECT_EQ(dresser->ground->texture->name, "Hills");
  EXPECT_EQ(sun->intensity, 0.5f);
  EXPECT_EQ(SceneChanger::index(), 2);
}

TEST_F(Scenes, TheSwitcherShowsAHeldLoadForASecond) {
  const auto switcher = Make<SceneLoading>(
      "{SceneLoading: {loadingProcessInfoRoot: Info, loadingPercentText: Info}, children: [{name: Info, "
      "Text: {}}]}");
  Frames();
  EXPECT_FALSE(switcher->loadingProcessInfoRoot->IsActive());
  switcher->LoadScene("B");
  // B is held back although it is empty: after 0.9 seconds the text stands at 90.00%, and the
  // change comes within the next 0.3.
  EXPECT_FALSE(Reaches("B", 0.9));
  EXPECT_EQ(switcher->loadingPercentText->text, "90.00%");
  EXPECT_TRUE(Reaches("B", 0.3));
}

}  // namespace
}  // namespace shell
