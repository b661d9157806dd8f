/*
 * Checks that play scripts reach only what is visible on the screen, and that key lines press and
 * release keys at the right frames. The scripts act through the driver, while the checks read
 * widgets and input straight from the engine. One test lays a gallery over the game and then
 * covers it; the other samples the held keys before each frame and counts how often they went
 * down.
 */
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "playtest/commands.h"
#include "scenarios/game_test.h"

namespace {

using ScreenLines = test::GameTest;

TEST_F(ScreenLines, SeeAndTouchOnlyWhatAPlayerCan) {
  const auto gallery = engine::Build(engine::ParseYaml("{use: Ui/Gallery, Canvas: {sortOrder: 9999}}"));
  gallery->KeepAcrossScenes();
  Play(R"(
    until text before time runs out
    expect no text SETTING
    expect no text Level 6
    tap Maps
    drag Level 1 0 400
    until text Level 6
    hold Window/Slider 0.2)");
  EXPECT_TRUE(gallery->Descendant("Tabs")->Child(1)->Get<engine::Toggle>()->isOn);
  EXPECT_NEAR(gallery->GetInChildren<engine::Slider>()->value, 0.5f, 0.01f);

  // The dimmer belongs to the gallery, whose high sort order puts it above PLAY, so the tap must
  // fail and name what is in the way.
  engine::Spawn("Ui/Dimmer", {gallery});
  EXPECT_THAT([&] { Play("tap PLAY"); },
              testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("covered by Gallery/Dimmer")));
}

TEST_F(ScreenLines, KeyLinesThatFollowEachOtherHoldOnToTheKeysTheyShare) {
  std::map<engine::Key, std::vector<bool>> held;
  driver.beforeFrame = [&] {
    for (const engine::Key key : {engine::Key::H, engine::Key::Left})
      held[key].push_back(engine::Input().Held(key));
  };
  const auto presses = [&](engine::Key key) {
    int count = 0;
    for (size_t frame = 1; frame < held[key].size(); ++frame)
      count += held[key][frame] && !held[key][frame - 1];
    return count;
  };
  // H stays down through the first two key lines and is pressed again after the wait, which makes
  // 2 presses. Left spans two adjoining lines and counts once.
  Play(R"(
    key H 0.3
    # a remark does not part them
    key H+Left 0.3
    key Left 0.3
    wait 0.2
    key H 0.1)");
  EXPECT_EQ(presses(engine::Key::H), 2);
  EXPECT_EQ(presses(engine::Key::Left), 1);
  driver.Frame();
  EXPECT_FALSE(engine::Input().Held(engine::Key::H));

  // A line played by itself, as a route's, lets go at its end.
  playtest::PlayLine(driver, "key Left 0.1");
  driver.Frame();
  EXPECT_FALSE(engine::Input().Held(engine::Key::Left));
}

}  // namespace
