/*
 * Checks the sprite sequence, the typewriter text and the marquee. The fixture sets the time scale
 * to 0, so these animations have to run on unscaled time. The tests let seconds pass and compare
 * the state reached.
 */
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "shell/time/time_manager.h"
#include "shell/ui/animations/ui_animation.h"
#include "support/world_test.h"

namespace shell {
namespace {

class UiAnimations : public test::WorldTest {
 protected:
  UiAnimations() { TimeManager::SetScale(0); }
};

TEST_F(UiAnimations, APictureSequencePlaysItsPassesAndStops) {
  const auto movie = Make<UiAnimation>(
      "{Rect: {}, Image: {}, UiAnimation: {lSprites: [Ui/Sprites/Star, Ui/Sprites/Coin], loop: 2, fSep: "
      "0.05}}");
  int seconds = 0, finishes = 0;
  movie->RegistMovieEvent(1, movie.Pointer(), [&] { ++seconds; });
  movie->finishAction = [&] { ++finishes; };
  Seconds(2);
  // With loop at 2 the event registered at 1 is heard three times, while the finish is reported
  // once.
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(movie->Get<engine::Image>()->IsEnabled());
}

TEST_F(UiAnimations, ATypewriterShowsWholeCharacters) {
  const auto text =
      Make<engine::Text>("{Text: {}, TextAnimation: {item: ., tipInfo: Grüße, endValue: 8, loopCount: 1}}");
  Seconds(0.44);
  // The ü takes two bytes in UTF-8, so cutting after three bytes instead of three characters would
  // split it.
  EXPECT_EQ(text->text, "Grü");
  Seconds(1);
  EXPECT_EQ(text->text, "Grüße");
}

TEST_F(UiAnimations, AMarqueeComesRoundOnTheFarSide) {
  const auto content = Make(R"({Rect: {size: [400, 40]}, ContentScrollAnimation: {showArea: ., content: Line},
                                children: [{name: Line, Rect: {size: [200, 40]}}]})")
                           ->Child(0);
  Seconds(1.2);
  // Half of 400 plus half of 200 is 300, so at -240 the line has come 60 back into view from the
  // left.
  EXPECT_NEAR(content->Offset().x, -240, 0.1);
}

}  // namespace
}  // namespace shell
