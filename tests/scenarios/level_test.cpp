/*
 * Plays whole levels through a scripted player and checks what they leave behind: the clock, stars
 * and pay, the pause panel, the parking bays, the map and the radio. A test calls Begin first,
 * which loads the level and gives it time to set up; after that, Rule and Car reach the running
 * level. Script lines handed to Play are mixed with direct reads and calls on the rule, so a win
 * can be forced without driving to it. Levels started one after another in a test share its saved
 * progress.
 */
#include "engine/audio/playlist_controller.h"
#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/triggers/bay_dressing.h"
#include "gameplay/triggers/parking.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "gameplay/world/mini_map.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/fades.h"

namespace gameplay {
namespace {

using engine::Ref;
using engine::Vec3;

// The static helpers look the level up on each call instead of keeping references, so they stay
// right when a test calls Begin more than once.
class LevelTest : public test::GameTest {
 protected:
  static Ref<CarParkGameRule> Rule() { return CarParkGameRule::single(); }
  // Needs a level whose vehicle has been set up, so call it only after Begin.
  static Ref<engine::Object> Car() { return Rule()->userCar->object; }
  // Reports the mission as complete without any driving, which lets a test choose the moment of
  // the win, even after a failure or a second time.
  static void PostWin() { shell::Hub()->PostNotification(nullptr, "MissionComplete"); }

  /// Starts a level, and waits until the player may drive.
  void Begin(int level = 2, const std::string& car = "car1") {
    // The level and the vehicle are written after StartIn and before the wait, so that the scene
    // finds them while it sets up.
    StartIn("ingame");
    shell::Player()->nowlevel = level;
    shell::Player()->nowcar = car;
    Play("wait 1.5");
  }

  /// Builds a part of a level around the vehicle, or at an offset in the vehicle's space.
  static Ref<engine::Object> Place(const std::string& part, Vec3 offset = Vec3(0)) {
    // The part takes the vehicle's rotation as well as its place, so x in the offset is to the
    // vehicle's right and z is ahead of it, whichever way the level starts it. The part does not
    // follow if the vehicle moves later.
    return engine::Spawn("Level/Parts/" + part, {{}, Car()->ToWorld(offset), Car()->Rotation()});
  }

  /// How the edges Left, Right, Front and Back of a bay are lit, red, green or yellow, and then whether its
  /// floor is green.
  static std::string LightsOf(const Ref<ParkArea>& bay) {
    // Gives five characters. A vehicle across the left edge only, with the other edges still
    // waiting, reads "ryyy-"; a bay that is filled properly reads "ggggG".
    std::string lights;
    for (const auto& side : bay->Sides) {
      const auto edge = side->Get<EdgeLight>();
      // Should several lamps of an edge be on together, red hides green and green hides yellow; a
      // dash means that none is on.
      lights += edge->over->IsActive()      ? 'r'
                : edge->clear->IsActive()   ? 'g'
                : edge->waiting->IsActive() ? 'y'
                                            : '-';
    }
    return lights + (bay->object->Child("Middle/Floor")->IsActive() ? "G" : "-");
  }

  // Sets the clock just before the win, so that stars and pay follow from secondsLeft and not from
  // how long the level has run. The 3 s after the text let the result settle before the caller
  // reads it.
  void WinWith(float secondsLeft) {
    Rule()->time = secondsLeft;
    PostWin();
    Play("until text LEVEL COMPLETE\nwait 3");
  }
};

// The first Enter must leave the tip up and only the second closes it. In between, the clock has
// to stand exactly still for 2 s, although the script's own waits go on.
TEST_F(LevelTest, TheFirstLevelIsTaughtDrivenPaidAndRemembered) {
  Begin(1);
  Play("until text HOW TO DRIVE\nkey Enter\nwait 0.3\nexpect text HOW TO DRIVE");
  const float timeUnderTip = Rule()->time;
  Play("wait 2");
  EXPECT_EQ(Rule()->time, timeUnderTip);

  Play("key Enter\nuntil no text HOW TO DRIVE\ndrive\nuntil text WELL DONE!\nuntil text NEXT");
  // Three stars at 50 each and 10 for each whole second left, on top of the 500 held before the
  // level. It is worked out before the restart, while the rule that holds the clock still exists.
  const int money = 500 + 3 * 50 + 10 * static_cast<int>(Rule()->time);
  // Restarting first means that stars, unlocked level and money are read back from what was saved,
  // not from memory.
  Play("restart\nexpect pref level1_nowStars 3\nexpect pref level2_isunlcok 1");
  EXPECT_EQ(shell::Player()->money, money);
}

TEST_F(LevelTest, EachControlLayoutBacksIntoTheDock) {
  // Each layout is chosen in the pause panel and then has to win the level by itself, so a layout
  // that cannot reverse fails in its own round.
  for (const char* layout : {"ARROWS", "WHEEL", "TILT"}) {
    Begin();
    Play(fmt::format("tap PauseButton\nwait 0.5\ntap {}\ntap RESUME\ndrive\nuntil text LEVEL COMPLETE",
                     layout));
  }
  // TILT was tapped last and is the third layout, which is 2 when counting from 0.
  Play("expect pref CtrlType 2\nexpect pref level2_nowStars 3");
}

TEST_F(LevelTest, OnlyNewStarsArePaidAndNoneStillUnlocksTheNextLevel) {
  // With goals of 10, 20 and 30 s, 20 s left earns one star, since a goal has to be beaten and not
  // just met: 50 for the star and 200 for the time. At 30.9 s two more stars are new, which makes
  // 100 + 300. At 12.9 s the three stars stay and only 12 whole seconds are paid, 120.
  const struct {
    float secondsLeft;
    int stars, pay;
  } wins[] = {{5, 0, 50}, {20, 1, 50 + 200}, {30.9f, 3, 100 + 300}, {12.9f, 3, 120}};
  // The order of the rows matters, because each win is paid for the stars that the earlier ones
  // had not yet earned.
  for (const auto& win : wins) {
    Begin();
    // The goals are set again in each round, after Begin, so that the expected stars do not depend
    // on the level's own data.
    Rule()->levelData().g1st = 10;
    Rule()->levelData().g2st = 20;
    Rule()->levelData().g3st = 30;
    const int before = shell::Player()->money;
    WinWith(win.secondsLeft);
    EXPECT_EQ(Rule()->levelData().nowStars, win.stars) << win.secondsLeft;
    EXPECT_EQ(shell::Player()->money - before, win.pay) << win.secondsLeft;
    Play("expect pref level3_isunlcok 1");
  }
  // The last win left 12.9 s, shown as 12 whole seconds times 10.
  EXPECT_EQ(Rule()->uiCtrl->timeInfo->text, "x12    x10");
}

TEST_F(LevelTest, DoingNothingTimesOutAndALateWinPaysNothing) {
  Begin();
  // Allows 5 s more than the level's own time, so a clock that never runs out fails the test
  // instead of hanging it.
  driver.Until([] { return Rule()->isFail; }, "the time-out", Rule()->levelData().Time + 5);
  // The win comes after the failure and must change nothing. The money preference is expected to
  // be absent, which shows that no pay was ever saved.
  PostWin();
  Play(R"(until text Time Out!
          until text LEVEL FAILED
          wait 6
          expect no text LEVEL COMPLETE
          expect pref UserData_money none
          tap RETRY
          until scene Loading
          until scene ingame
          wait 1)");
  // One second after the retry the clock must have lost just that second, so it started again from
  // the full time.
  EXPECT_NEAR(Rule()->time, Rule()->levelData().Time - 1, 0.1);
}

TEST_F(LevelTest, ADeadZoneCrashesOnceAndThePauseCannotUndoIt) {
  Begin();
  // Ten metres straight ahead, near enough to be reached while the pedal is held for 2 s.
  Place("DeadZone", {0, 0, 10});
  Play("key Up 2\nuntil text Your vehicle crashed!\ntap PauseButton\nuntil text LEVEL FAILED");
  // Repeats the crash and closes a pause by direct call, as late events might. Neither may bring
  // up the pause panel or set the time running again.
  Rule()->ShowOutSideOver();
  Rule()->HidePause();
  Play("wait 0.5\nexpect no text PAUSED");
  EXPECT_EQ(engine::Time().scale, 0);
}

TEST_F(LevelTest, ASecondWinPaysNothingAndNextActsOnce) {
  Begin();
  WinWith(40);
  const int money = shell::Player()->money;
  // The same win is reported again once the first has been paid; the 6 s leave room for a late
  // payment to show up.
  PostWin();
  Play("wait 6");
  EXPECT_EQ(shell::Player()->money, money);
  // Two taps in a row must move on from level 2 to 3, not to 4.
  Play("tap NEXT\ntap NEXT\nexpect pref UserData_nowlevel 3");
}

TEST_F(LevelTest, APauseOpenedAgainAtOnceKeepsItsPanel) {
  Begin();
  // The second pause comes 0.3 s after the resume, so whatever the resume left to finish must not
  // take away the newly opened panel.
  Play("tap PauseButton\nwait 0.5\ntap RESUME\nwait 0.3\ntap PauseButton");
  const float time = Rule()->time;
  Play("wait 2\nexpect text PAUSED");
  EXPECT_NEAR(Rule()->time, time, 0.05);

  const Vec3 start = Car()->Position();
  // The pedal is pressed straight after the resume, while the panel is still closing.
  Play("tap RESUME\nkey Up 1");
  EXPECT_GT(engine::Distance(Car()->Position(), start), 0.3) << "the closing panel must not block the pedal";
}

TEST_F(LevelTest, TappingPauseQuicklyEndsAsTheLastTapAsked) {
  // The taps land while the panel still pops up or shrinks away. The shrinking panel lets them through to the
  // pause button, which pauses again; the panel is gone 0.28 s after a resume.
  const struct {
    const char* taps;
    bool paused;
  } runs[] = {{"key P\nwait 0.05\nkey P\nwait 0.28", false},
              {"key P\nwait 0.05\nkey P\nwait 0.1\nkey P\nwait 0.18", true},
              {"key P\nwait 0.05\nkey P\nwait 0.3\nkey P\nwait 0.3", true}};
  // Two strokes end in play and three in a pause. In the second run the third stroke comes 0.1 s
  // after the resume, while the panel shrinks; in the third it comes after 0.3 s, when the panel
  // has gone.
  for (const auto& [taps, paused] : runs) {
    Begin();
    Play(taps);
    // In the run that ends in play, the panel must have shrunk to exactly nothing by now. The
    // paused runs are judged by their text below.
    if (!paused) {
      EXPECT_EQ(Rule()->uiCtrl->pause->Child("Pop")->LocalScale().x, 0) << taps;
    }
    const float time = Rule()->time;
    const char* panel = paused ? "expect text PAUSED" : "expect no text PAUSED";
    // The panel is checked after 0.2 s and again a second later, to catch an animation left from
    // an earlier tap that would still change it.
    Play(fmt::format("wait 0.2\n{}\nwait 1\n{}", panel, panel));
    EXPECT_EQ(engine::Time().scale, paused ? 0 : 1) << taps;
    EXPECT_EQ(Rule()->time == time, paused) << taps;
  }
}

TEST_F(LevelTest, TheControlsAnswerAKeyStruckJustAfterTheResume) {
  // Two strokes of C reach the cab, which hides the gauges; the first comes while the panel still shrinks.
  Begin();
  // Were the first stroke lost, the view would be one step short of the cab and the standing
  // vehicle's gauge would still read 0KM/H.
  Play("key P\nwait 0.5\nkey P\nwait 0.1\nkey C\nwait 0.1\nkey C\nwait 1.5\nexpect no text 0KM/H");
}

TEST_F(LevelTest, PauseAnswersUnderAFadeWithinTheLevelButNotUnderAChangeOfScene) {
  // The dinosaur's walk to the ramp fades the view for 1.8 s while the clock runs on.
  Begin();
  // The waits up to the check for the fade add up to 0.3 + 0.4 + 0.3 + 0.5 = 1.5 s, which is
  // inside the 1.8 s of the fade. Longer waits would let it end too early.
  shell::FadeEffect::DoFade(0.6f, nullptr, "", 0.6f);
  Play("wait 0.3\nkey P\nwait 0.4\nexpect text PAUSED");
  const float time = Rule()->time;
  Play("wait 0.3");
  EXPECT_EQ(Rule()->time, time);
  Play("key P\nwait 0.5\nexpect no text PAUSED");
  ASSERT_TRUE(engine::FindByType<shell::FadeEffect>())
      << "the fade must still be on for this to show anything";
  EXPECT_EQ(engine::Time().scale, 1);

  // Leaving the level, nothing is pressed on the way out.
  Play("wait 1.5");
  // The key is struck 0.2 s into the change of scene, when the level is still there to answer it.
  shell::FadeEffect::DoChangeScene("Garage", 0.5f, 0.2f);
  Play("wait 0.2\nkey P\nwait 0.2\nexpect no text PAUSED");
}

TEST_F(LevelTest, ABayFitsEachVehicleButNotAcrossAnEdge) {
  for (const char* car : {"car1", "car7"}) {
    Begin(2, car);
    // The four bays lie round one standing vehicle. A bay 1.6 to the right has the vehicle across
    // its left edge, and one 2.4 ahead has it across its back edge.
    const auto beside = Place("Bay", {1.6f, 0, 0})->Get<ParkArea>();
    const auto ahead = Place("Bay", {0, 0, 2.4f})->Get<ParkArea>();
    const auto around = Place("Bay", {0.5f, 0, 1.2f})->Get<ParkArea>();
    const auto away = Place("Bay", {0, 0, 30})->Get<ParkArea>();
    // A bay needs a little over 2 s of standing still, so 3 s is enough for a bay that fits to
    // succeed.
    Play("wait 3");
    // The vehicle does touch the middle of this bay, so it is the crossed edge that must keep the
    // bay from succeeding.
    EXPECT_GT(beside->center->hitCount, 0) << car;
    EXPECT_FALSE(beside->succeed || ahead->succeed) << car;
    EXPECT_TRUE(around->succeed) << car;
    EXPECT_EQ(LightsOf(beside), "ryyy-") << car;
    EXPECT_EQ(LightsOf(ahead), "yyyr-") << car;
    EXPECT_EQ(LightsOf(around), "ggggG") << car;
    EXPECT_EQ(LightsOf(away), "yyyy-") << car;
  }
}

TEST_F(LevelTest, EachVehiclesRackAndCageStandOnItsLoadFloorOrOnTheRailsAroundIt) {
  // Metres from the load floor up to what each rests on, where the rails leave it too little room inside.
  const struct {
    const char* car;
    float underRack, underCage;
  } vehicles[] = {{"car1", 0, 0.4f}, {"car2", 0, 0},       {"car3", 0.9f, 0.9f}, {"car4", 0, 0},
                  {"car5", 0, 0},    {"car6", 0.5f, 0.5f}, {"car7", 0, 0},       {"car8", 0, 0}};
  for (const auto& vehicle : vehicles) {
    Begin(2, vehicle.car);
    const auto trailer = Rule()->userCar->Get<CarMachineCtrl>()->carTrailer;
    // A vehicle with a trailer carries its load there, so the load floor and both kits are looked
    // up on the trailer.
    const auto loaded = trailer ? trailer : Car();
    const float floor = loaded->Descendant("LoadArea")->Position().y;
    const auto bottomOf = [](const Ref<engine::Object>& kit) {
      // Only shown meshes are measured, so the kit has to be switched on first.
      kit->SetActive(true);
      return engine::ExtentOf(engine::ShownMeshes(*kit)).Min().y;
    };
    EXPECT_NEAR(bottomOf(loaded->Descendant("LoadBed")) - floor, vehicle.underRack, 0.03) << vehicle.car;
    EXPECT_NEAR(bottomOf(loaded->Descendant("Cage")) - floor, vehicle.underCage, 0.03) << vehicle.car;
  }
}

TEST_F(LevelTest, PeopleBoardEachVehicleClearOfWhatItCarries) {
  for (int car = 1; car <= 8; ++car) {
    Begin(2, fmt::format("car{}", car));
    const auto cargo = Car()->Descendant("Cargo");
    // A vehicle without cargo has nothing to bump into.
    if (!cargo) continue;
    // Someone where people are last seen as they board: within 0.3 of the last point, coming from the step.
    const Vec3 aboard = Car()->Descendant("Aboard")->Position();
    const Vec3 seen = aboard + engine::Normalized(Car()->Descendant("Doorstep")->Position() - aboard) * 0.3f;
    // A box 1.8 high and 0.5 wide, given by its middle and half its size. Raising the middle by
    // 0.9 puts its feet on the point.
    const engine::Extent person{seen + Vec3(0, 0.9f, 0), Vec3(0.25f, 0.9f, 0.25f)};
    EXPECT_FALSE(person.Touches(engine::ExtentOf(engine::ShownMeshes(*cargo)))) << "car" << car;
  }
}

TEST_F(LevelTest, ABaysSignAndBeamFadeAsThePlayerComesNear) {
  Begin();
  for (const auto& [distance, shown] : {std::pair{60.f, 1.f}, {21.f, 0.5f}, {4.f, 0.f}}) {
    const auto bay = Place("Bay", {0, 0, distance});
    Play("wait 0.1");
    EXPECT_NEAR(bay->GetInChildren<engine::SpriteRenderer>()->color.a, shown, 0.01) << distance;
    const auto beam = bay->Child("Beam")->Get<engine::MeshRenderer>();
    EXPECT_NEAR(beam->material->color.a, shown, 0.01) << distance;
    // Removed at once, so that one bay at a time stands ahead of the vehicle.
    bay->DestroyNow();
  }
}

TEST_F(LevelTest, CreepingInABayStartsItsTimeAndItsBarAgain) {
  Begin();
  const auto bay = Place("Bay")->Get<ParkArea>();
  Play("wait 1.2");
  const auto bar = engine::FindByType<ParkInfo>()->bar;
  // After 1.2 s the bar is a little over half full.
  EXPECT_NEAR(bar->fillAmount, 0.55, 0.1);
  // A short push moves the vehicle but leaves it inside the bay, so time and bar must fall back to
  // zero instead of going on from where they were. Standing still afterwards has to be enough to
  // succeed.
  Play("key Up 0.35");
  EXPECT_EQ(bay->time, 0);
  EXPECT_EQ(bar->fillAmount, 0);
  driver.Until([&] { return bay->succeed; }, "the bay");
  Play("until no text HOLD STILL");
}

TEST_F(LevelTest, TheArrowHidesNearItsTargetAndTheMapKeepsThePlayerInItsMiddle) {
  Begin();
  const auto target = Rule()->arrow->lookTarget;
  for (const float distance : {30.f, 150.f}) {
    target->SetPosition(Car()->ToWorld({distance, 0, 0}));
    driver.Frame();
    // The 50 only tells the two tried distances apart; it does not say where the arrow really
    // changes.
    EXPECT_EQ(Rule()->arrow->object->LocalScale().x, distance > 50 ? 1 : 0);
  }

  const auto map = MiniMap::single();
  // Refreshes the marks at once. The target is still 150 to the vehicle's right, from the last
  // round of the loop, so its mark belongs at the right edge, level with the vehicle's.
  map->FreashPoints();
  const auto markOf = [&](const Ref<engine::Object>& marked) {
    return marked->GetInChildren<MiniMapPoint>()->inMiniMapUI->object->Position();
  };
  EXPECT_LT(engine::Distance(markOf(Car()), map->center->object->Position()), 0.1);
  EXPECT_NEAR(markOf(target).x, map->limits[3]->Position().x, 0.1) << "held at the right edge";
  EXPECT_NEAR(markOf(target).y, markOf(Car()).y, 1);
}

TEST_F(LevelTest, TheRadioStartsOnItsSecondStationAndGoesRoundThroughOff) {
  Begin();
  // The empty name stands for off, and the music must be silent then and at no other step. Five
  // steps go once round the ring and back to the first answer.
  for (const std::string station : {"Radio 2", "Radio 3", "", "Radio 1", "Radio 2"}) {
    EXPECT_EQ(Rule()->PlayNextMuisc(), station);
    EXPECT_EQ(engine::Playlists().IsPlaying(), !station.empty());
  }
}

}  // namespace
}  // namespace gameplay
