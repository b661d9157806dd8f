#include "engine/content/templates.h"
#include "engine/ui/scroll_view.h"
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

  engine::Spawn("Ui/Dimmer", {gallery});
  EXPECT_THAT([&] { Play("tap PLAY"); },
              testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("covered by Gallery/Dimmer")));
}

}  // namespace
