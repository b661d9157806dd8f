/*
 * Feeds key, touch, text, tilt and focus events to the input system and checks what a frame makes
 * of them, first on Input itself and then through on-screen controls built from YAML. Send pushes
 * its events together before it runs frames, so events in one call share a frame and those of the
 * next call come later. Axis reads the control axes, which combine the screen and virtual
 * registries.
 */
#include "engine/input/input.h"

#include "engine/ui/controls/dpad.h"
#include "support/world_test.h"

namespace engine {
namespace {

class InputTest : public test::WorldTest {
 protected:
  void Send(std::initializer_list<InputEvent> events, int frames = 1) {
    for (const InputEvent& event : events) Input().Push(event);
    Frames(frames);
  }
  static TouchEvent Down(int id, float x, float y) { return {id, TouchPhase::Began, {x, y}}; }
  static TouchEvent Move(int id, float x, float y) { return {id, TouchPhase::Moved, {x, y}}; }
  static TouchEvent Up(int id) { return {id, TouchPhase::Ended}; }
  static float Axis(std::string_view name) { return Input().ControlAxis(name); }
};

TEST_F(InputTest, APressWithinOneFrameIsSeenForThatFrameAlone) {
  Send({KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, false}, Down(0, 5, 5), Up(0), TextEvent{"é"},
        KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace}});
  EXPECT_TRUE(Input().WentDown(Key::Escape) && Input().WentUp(Key::Escape) && Input().TouchBegan());
  EXPECT_FALSE(Input().Held(Key::Escape));
  EXPECT_TRUE(Input().Touches().empty());
  EXPECT_EQ(Input().TypedText(), "é\b\b");

  // Backspace is still down from the frame before, as no release was sent.
  Send({KeyEvent{Key::Backspace}});
  EXPECT_FALSE(Input().WentDown(Key::Escape) || Input().TouchBegan());
  EXPECT_FALSE(Input().WentDown(Key::Backspace)) << "a repeat is no new press";
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
  Send({KeyEvent{Key::Up}, Down(3, 5, 5)});
  // Move and Up still arrive for touch 3 after the loss, but the touch has already ended as
  // Cancelled and they add no change.
  Send({FocusLostEvent{}, Move(3, 6, 6), Up(3)});
  EXPECT_TRUE(Input().WentUp(Key::Up));
  EXPECT_EQ(Input().KeyAxis("Vertical"), 0);
  ASSERT_EQ(Input().TouchChanges().size(), 1u);
  EXPECT_EQ(Input().TouchChanges()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, KeysTiltUntilAnAccelerometerReports) {
  Send({KeyEvent{Key::Left}}, fps);
  EXPECT_EQ(Input().Acceleration().x, -0.5f);
  // Left is still held, yet exactly 0.8 comes out: the -0.5 of the keys gives way and is not
  // added.
  Send({TiltEvent{{0.8f, 0, 0}}}, fps);
  EXPECT_EQ(Input().Acceleration().x, 0.8f);
}

TEST_F(InputTest, AVehicleReadsBothRegistriesClampedButNotTheKeys) {
  Send({KeyEvent{Key::Up}});
  EXPECT_EQ(Axis("Vertical"), 0);
  Input().screenAxes.Set("Horizontal", -0.25f);
  Input().virtualAxes.Set("Horizontal", 0.75f);
  // The registries add up: -0.25 + 0.75 = 0.5. Below, -0.25 + 1.6 = 1.35 is cut to 1.
  EXPECT_EQ(Axis("Horizontal"), 0.5f);
  Input().virtualAxes.Set("Horizontal", 1.6f);
  EXPECT_EQ(Axis("Horizontal"), 1);
}

/// Each control is 200 pixels square. Their middles are at y 100 and x 100, 300, 500, 700 and 900.
class ControlsTest : public InputTest {
 protected:
  // The panel is a member with an initialiser, so it exists before this body runs, and the frame
  // passes over it before a test sends its first touch.
  ControlsTest() { Frames(); }

  Ref<Object> panel = Make(R"(
    Canvas: {}
    children:
      - {name: Wheel, Rect: {anchor: BottomLeft, size: 200}, Image: {}, SteeringWheel: {maxAngle: 180}}
      - {name: Gas, at: [200, 0], Rect: {anchor: BottomLeft, size: 200}, Image: {}, DPad: {}, DPadAxis: {},
         KeyBinding: {keys: [Up, W], hold: true}}
      - {name: Brake, at: [400, 0], Rect: {anchor: BottomLeft, size: 200}, Image: {}, ButtonAxis: {},
         KeyBinding: {keys: [Space]}}
      - {name: Stick, at: [600, 0], Rect: {anchor: BottomLeft, size: 200}, Image: {},
         Joystick: {horizontalAxis: H, verticalAxis: V}}
      - {name: Area, at: [800, 0], Rect: {anchor: BottomLeft, size: 200}, Image: {}, DragArea: {}}
      - {name: Cover, active: false, Image: {}}
  )");
};

TEST_F(ControlsTest, TwoTouchesWorkTwoControlsAtOnce) {
  // Touch 0 starts 80 above the wheel's middle and moves to 300 right of it: 90 degrees out of a
  // maxAngle of 180 give 0.5. Touch 2 comes and goes on the wheel within one frame and must not
  // take it over.
  Send({Down(0, 100, 180), Down(1, 300, 100)});
  Send({Move(0, 400, 100), Down(2, 20, 100), Up(2)});
  EXPECT_NEAR(Axis("Horizontal"), 0.5f, 1e-4f) << "a quarter turn, with the finger off the wheel";
  EXPECT_EQ(Axis("Vertical"), 1);

  Send({Up(0)}, fps);
  EXPECT_EQ(Axis("Horizontal"), 0);
  EXPECT_EQ(Axis("Vertical"), 1);
  Send({Up(1)});
  EXPECT_EQ(Axis("Vertical"), 0);
}

TEST_F(ControlsTest, TheDPadObeysItsMultiplierAndItsSwitchDuringAPress) {
  Send({Down(0, 300, 100)});
  panel->GetInChildren<DPadAxis>()->axisMultiplier = -1;
  Frames();
  EXPECT_EQ(Axis("Vertical"), -1);

  const Ref<DPad> pad = panel->GetInChildren<DPad>();
  // Switching the pad off clears the axis at once, without a frame. The finger then lifts while
  // the pad is off, so switching it on again must not bring the old press back.
  pad->SetEnabled(false);
  EXPECT_EQ(Axis("Vertical"), 0);
  Send({Up(0)});
  pad->SetEnabled(true);
  Frames();
  EXPECT_EQ(Axis("Vertical"), 0);
}

TEST_F(ControlsTest, TheStickReadsDistanceAndTheDragAreaSpeed) {
  Send({Down(0, 740, 100), Down(1, 900, 100)});
  // The stick's middle is at x 700, so H stays at 0.5 though the finger moves straight up. V
  // reaches 1 beside it: the two are limited separately, not to a circle.
  Send({Move(0, 740, 400), Move(1, 910, 96)});
  EXPECT_EQ(Vec2(Axis("H"), Axis("V")), Vec2(0.5f, 1));
  // One frame's move of 10 and -4 pixels, times fps, is a speed per second. The registry is read
  // directly because ControlAxis would clamp it to 1.
  EXPECT_NEAR(Input().screenAxes.Value("TX"), 10 * fps, 0.1);
  EXPECT_NEAR(Input().screenAxes.Value("TY"), -4 * fps, 0.1);
  Frames();
  EXPECT_EQ(Axis("TX"), 0);
}

TEST_F(ControlsTest, KeysPressControlsLikeFingers) {
  panel->GetInChildren<DPadAxis>()->axisMultiplier = -1;
  // W works through the Gas control, whose multiplier turns it into -1. Right has no KeyBinding in
  // the panel and still drives Horizontal.
  Send({KeyEvent{Key::W}, KeyEvent{Key::Space}, KeyEvent{Key::Right}}, fps);
  EXPECT_EQ(Axis("Vertical"), -1);
  EXPECT_EQ(Axis("Jump"), 1);
  EXPECT_EQ(Axis("Horizontal"), 1);

  Send({FocusLostEvent{}}, fps);
  EXPECT_EQ(Vec3(Axis("Vertical"), Axis("Jump"), Axis("Horizontal")), Vec3(0));
}

TEST_F(ControlsTest, AKeyCannotReachACoveredControl) {
  panel->Child("Cover")->SetActive(true);
  // Both keys stay down to the end. When the cover goes, Gas has hold set and picks its key up;
  // Brake has not, and its press has passed.
  Send({KeyEvent{Key::Up}, KeyEvent{Key::Space}}, 5);
  EXPECT_TRUE(Input().Touches().empty());

  panel->Child("Cover")->SetActive(false);
  Frames(5);
  EXPECT_EQ(Axis("Vertical"), 1) << "a binding that holds takes up the key";
  EXPECT_EQ(Axis("Jump"), 0);
}

}  // namespace
}  // namespace engine
