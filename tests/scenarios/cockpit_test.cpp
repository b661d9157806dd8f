/*
 * Drives vehicles on a bare floor and checks how they answer to keys, buttons and tilt, along with
 * their lights, sounds and camera. Board comes first in each test: it restarts the game, picks the
 * vehicle and fills the three references that the other helpers read. Input then goes in by script
 * lines or by Press, the driver advances the frames, and the checks read the vehicle's state
 * directly. Boarding again within a test replaces the references, so anything taken from the
 * earlier vehicle must be looked up anew.
 */
#include "engine/audio/playlist_controller.h"
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/vehicle/car_machine_ctrl.h"
#include "scenarios/game_test.h"
#include "shell/data/progress.h"

namespace gameplay {
namespace {

using engine::Key;
using engine::Object;
using engine::Ref;
using engine::Vec3;

/// A level whose vehicle has been lifted onto an empty floor, high above the layout.
class CockpitTest : public test::GameTest {
 protected:
  // Heights and places in these tests count from here, 300 units above the layout, where its walls
  // and props are out of the way.
  static constexpr Vec3 kFloor{0, 300, 0};

  // Level and vehicle are written after the restart but before the driver runs on, so the level is
  // set up with them.
  void Board(const std::string& vehicle = "car1") {
    StartIn("ingame");
    shell::Player()->nowlevel = 2;
    shell::Player()->nowcar = vehicle;
    // The rule may not exist in the first frames, so it is tested before its vehicle is.
    driver.Until([] { return CarParkGameRule::single() && CarParkGameRule::single()->userCar; }, "a vehicle");
    rule = CarParkGameRule::single();
    car = rule->userCar;
    cockpit = car->Get<CarMachineCtrl>();
    // The box is 2 high with its centre at -1, so its top lies exactly at kFloor. It is placed
    // before the vehicle is moved there, which would otherwise fall.
    Place("BoxCollider: {size: [900, 2, 900]}", {0, -1, 0});
    car->object->SetPose(kFloor, engine::FromAngles(Vec3(0)));
    // Lets the vehicle and the camera settle before anything is measured.
    driver.Wait(1.5);
  }
  static Ref<Object> Place(std::string_view yaml, Vec3 at) {
    return engine::Build(engine::ParseYaml(yaml, "test"), {.position = kFloor + at});
  }
  // The key stays down across frames until it is pushed again with false, so state can be checked
  // while it is held.
  static void Press(Key key, bool down = true) { engine::Input().Push(engine::KeyEvent{key, down}); }
  float ForwardSpeed() const { return car->Get<engine::RigidBody>()->LocalVelocity().z; }
  // Gives the position in the vehicle's own axes, so z is negative behind it whichever way it
  // faces.
  Vec3 CameraFromVehicle() const {
    return car->object->ToLocal(
        rule->followCamera->object->GetInChildren<engine::Camera>()->object->Position());
  }
  /// How often the left and the right indicator come on in two seconds.
  std::pair<int, int> Blinks() {
    std::pair counts{0, 0};
    bool left = false, right = false;
    // A hundred frames make two seconds at 50 frames a second. A test that changes the frame rate
    // would have to change this count too.
    for (int frame = 0; frame < 100; ++frame) {
      // exchange returns the state of the frame before and stores the present one, so only a
      // change from off to on counts. A light that is already on in the first frame counts as one.
      counts.first += !std::exchange(left, cockpit->leftBackLight->IsActiveItself()) && left;
      counts.second += !std::exchange(right, cockpit->rightBackLight->IsActiveItself()) && right;
      driver.Frame();
    }
    return counts;
  }

  Ref<CarParkGameRule> rule;
  Ref<engine::CarController> car;
  Ref<CarMachineCtrl> cockpit;
};

TEST_F(CockpitTest, EveryVehicleDrivesTurnsBrakesAndReversesByKeys) {
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE(number);
    Board(fmt::format("car{}", number));
    Play("key W 9");
    EXPECT_NEAR(car->speed, car->maxspeed, 3);
    Play("key Up+Right 2");
    EXPECT_GT(car->object->Position().x, 2);
    // Allows a lean of about 18 degrees, so a vehicle that tips over in the turn fails.
    EXPECT_GT(car->object->Up().y, 0.95f);

    // Pressed directly and not by a script line, because the brake light has to be read while the
    // key is still down.
    Press(Key::Space);
    driver.Wait(3);
    EXPECT_LT(car->speed, 0.2f);
    EXPECT_TRUE(cockpit->breakLight->IsActiveItself());
    Press(Key::Space, false);

    Play("key S 1.5");
    EXPECT_LT(ForwardSpeed(), -1.5f);
    EXPECT_TRUE(cockpit->backRunLight->IsActiveItself());
    // Not every vehicle has a trailer. One that is there must show its own reversing light and
    // stay about 2.2 from the vehicle, neither torn off nor pushed into it.
    if (cockpit->carTrailer) {
      EXPECT_TRUE(cockpit->carTrailer->Descendant("BackLight")->IsActiveItself());
      EXPECT_NEAR(glm::distance(cockpit->carTrailer->Position(), car->object->Position()), 2.2f, 0.2f);
    }
  }
}

TEST_F(CockpitTest, DriveReturnsWhenTheReverseKeyLiftsUnderAHeldForwardKey) {
  Board();
  // Up stays down to the end. Down overrides it for three seconds, and forward drive must then
  // return without a new press.
  Press(Key::Up);
  Play("wait 1\nkey Down 3");
  EXPECT_LT(ForwardSpeed(), -1);
  driver.Wait(3);
  EXPECT_GT(ForwardSpeed(), 1);
}

TEST_F(CockpitTest, EachLayoutSteersAndTiltStopsSteeringOnceItIsLeft) {
  Board();
  Play("hold SteerLeft 0.5");
  EXPECT_LT(car->steerInput, -0.7f);

  // Changes the setting from the pause screen, as a player would, then resumes and waits before
  // the result is read.
  const auto choose = [this](int layout) {
    Play(fmt::format("key P\npref CtrlType {}\nwait 1", layout));
    rule->HidePause();
    driver.Wait(1.5);
  };
  choose(2);
  Play("tilt 0.4\nwait 1");
  // The steering is twice the tilt: 0.4 gives 0.8.
  EXPECT_NEAR(car->steerInput, 0.8f, 0.01f);

  choose(1);
  // Nothing has levelled the device since, so a steering of 0 shows that the tilt is no longer
  // read.
  EXPECT_EQ(car->steerInput, 0);
  Play("key A 0.6");
  EXPECT_LT(car->steerInput, -0.7f);
  // The tilt layout was in use for about 2.5 seconds, 1.5 in choose and 1 after it, and that time
  // must have been counted.
  EXPECT_GT(rule->ingameMission->gravityCtrlKeepTime, 2);
}

TEST_F(CockpitTest, SignalsBlinkReplaceEachOtherAndSwitchOff) {
  Board();
  // The order matters, as each step starts from the signals the last one left. Right replaces
  // left, the hazards take over from right, and a second tap or key press switches off.
  const std::pair<const char*, std::pair<int, int>> steps[] = {
      {"tap LeftSignal", {2, 0}}, {"tap RightSignal", {0, 2}}, {"tap Hazards", {2, 2}},
      {"tap Hazards", {0, 0}},    {"key Q", {2, 0}},           {"key Q", {0, 0}}};
  for (const auto& [line, blinks] : steps) {
    Play(line);
    EXPECT_EQ(Blinks(), blinks) << line;
  }
}

TEST_F(CockpitTest, SwitchesWorkLightsWipersRadioAndEngine) {
  Board();
  // One button steps through near beam, far beam and off.
  for (const auto& beams : {std::pair(true, false), std::pair(false, true), std::pair(false, false)}) {
    Play("tap Lights");
    EXPECT_EQ(std::pair(cockpit->nearLight->IsActiveItself(), cockpit->farLight->IsActiveItself()), beams);
  }

  // Read in the middle of a sweep. After the second tap the blade must come back to its rest and
  // not stop where it is.
  Play("tap Wipers\nwait 0.4");
  EXPECT_GT(cockpit->swperLeft->LocalAngles().z, 50);
  Play("tap Wipers\nwait 0.6");
  EXPECT_NEAR(cockpit->swperLeft->LocalAngles().z, 0, 0.01f);

  // The first tap moves on to RADIO 2, two more switch the radio off, and the key then starts
  // again at RADIO 1.
  Play("tap RadioSwitch\nexpect text RADIO 2\ntap RadioSwitch\ntap RadioSwitch\nexpect no text RADIO");
  EXPECT_FALSE(engine::Playlists().IsPlaying());
  Play("key M\nexpect text RADIO 1");
  EXPECT_EQ(engine::Playlists().ClipName(), "Radio1");

  Play("tap Engine\nhold Gas 1");
  EXPECT_LT(car->speed, 0.2f);
  Play("tap Engine\nhold Gas 1");
  EXPECT_GT(car->speed, 3);
}

TEST_F(CockpitTest, OnlyAHardHitShakesTheCamera) {
  Board();
  // The near face of the wall is 4.5 ahead, too close to gather much speed. Backing off for five
  // seconds gives the run-up for the second, hard hit.
  Place("BoxCollider: {size: [20, 4, 1]}", {0, 2, 5});
  Play("key Up 2\nkey Down 5");
  EXPECT_EQ(driver.Logged("Shake"), 0);
  Play("key Up 7");
  // The log still holds what came before, so 1 means that the hard hit shook the camera exactly
  // once.
  EXPECT_EQ(driver.Logged("Shake"), 1);
}

TEST_F(CockpitTest, TheHornSoundsForAsLongAsItsKeyIsHeld) {
  Board();
  const Ref<engine::AudioSource> horn = car->object->Descendant("hornSound")->Get<engine::AudioSource>();
  int frames = 0;
  // Counts the frames with sound. Divided by the frame rate they give seconds.
  driver.beforeFrame = [&] { frames += horn->IsPlaying(); };
  for (const double held : {0.2, 1.5}) {
    SCOPED_TRACE(held);
    frames = 0;
    Play(fmt::format("key H {}\nwait 0.5", held));
    // The sound may outlast the key by 0.06 to 0.18 seconds. Two very different times show that it
    // follows the key and not the length of its clip.
    EXPECT_NEAR(frames / double(driver.options.fps), held + 0.12, 0.06);
  }
}

TEST_F(CockpitTest, TheCabViewSitsAtEachDriversEyeAndHidesHimAndTheGauges) {
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE(number);
    Board(fmt::format("car{}", number));
    // The view changes with each press, and the second one reaches the cab. The wait lets the
    // camera arrive before it is measured.
    Play("key C\nwait 0.1\nkey C\nwait 1.5\nexpect no text 0KM/H");
    const Vec3 eye = car->object->ToLocal(car->object->Descendant("Eye")->Position());
    EXPECT_LT(glm::distance(CameraFromVehicle(), eye), 0.02f);
    EXPECT_FALSE(cockpit->man->IsActiveItself());
    Play("key C\nexpect text 0KM/H");
    EXPECT_TRUE(cockpit->man->IsActiveItself());
  }
}

TEST_F(CockpitTest, TheCameraMovesEvenlyAt144FramesASecond) {
  Board();
  // Set after Board, so only the drive itself runs at this rate.
  driver.options.fps = 144;
  Press(Key::Up);
  Press(Key::Right);
  // Long enough for a steady circle, in which the camera should cover the same distance in each
  // frame.
  driver.Wait(8);
  const Ref<Object> camera = rule->followCamera->object->GetInChildren<engine::Camera>()->object;
  std::vector<float> strides;
  for (int frame = 0; frame < 144; ++frame) {
    const Vec3 before = camera->Position();
    driver.Frame();
    strides.push_back(glm::distance(camera->Position(), before));
  }
  const auto [shortest, longest] = std::ranges::minmax(strides);
  // Shows that the camera moves at all, and keeps the division below away from zero.
  EXPECT_GT(shortest, 0.03f);
  EXPECT_LT(longest / shortest, 1.05f);
}

TEST_F(CockpitTest, TheCameraRestsInFrontOfAWallAndReturnsWhenItIsGone) {
  Board();
  driver.Wait(2);
  // The undisturbed distance, taken once the camera is at rest, to compare with after the wall is
  // gone.
  const float free = CameraFromVehicle().z;
  // The wall is 1 thick around -8.5, so its near face is at -8. The camera has to stay at least
  // 0.2 in front of that.
  const Ref<Object> wall = Place("{layer: $wallLayer, BoxCollider: {size: [30, 30, 1]}}", {0, 15, -8.5f});
  driver.Wait(2);
  // Checks sixty frames in a row, since a camera that jumps to and fro could look right in a
  // single one.
  for (int frame = 0; frame < 60; ++frame) {
    driver.Frame();
    ASSERT_THAT(CameraFromVehicle().z, testing::AllOf(testing::Gt(-7.8f), testing::Lt(-6)));
  }
  wall->Destroy();
  driver.Wait(3);
  EXPECT_NEAR(CameraFromVehicle().z, free, 0.1f);
}

}  // namespace
}  // namespace gameplay
