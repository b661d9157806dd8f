/*
 * Touches and typed text are pushed into the input queue, frames are run, and the tests check
 * which interface object was hit and how controls answered. The fixture keeps one canvas, on which
 * Put places a control, while Touch, Tap and Pull play fingers around the middle of the screen.
 * PointerDiary notes the events that reach an object, so their order can be compared as one
 * string. The scrolling tests build on the same fixture with a ready list. Game time stands still
 * throughout, so what moves here must do so without it.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;

/// Writes down the pointer events that reach it.
class PointerDiary : public Component, public PressListener, public ClickListener, public HoverListener {
 public:
  std::string entries;

  void OnPointerDown(const PointerEvent&) override { entries += "down "; }
  void OnPointerUp(const PointerEvent&) override { entries += "up "; }
  void OnClick(const PointerEvent&) override { entries += "click "; }
  void OnPointerEnter(const PointerEvent&) override { entries += "enter "; }
  void OnPointerExit(const PointerEvent&) override { entries += "exit "; }
};
// Registered so that scene text can name it; the tests put it into their YAML.
COMPONENT(PointerDiary, Component, FIELDS(entries));

// The middle of a 1280 by 720 screen.
constexpr Vec2 kMiddle{640, 360};

class UiPointer : public test::WorldTest {
 protected:
  UiPointer() { Time().scale = 0; }

  template <class T>
  Ref<T> Put(std::string_view yaml) {
    // Frames run before the component is handed out, so layout has settled when the first touch
    // comes.
    const Ref<Object> made = Make(yaml, canvas);
    Frames();
    return made->GetInChildren<T>();
  }
  /// From the middle of the screen.
  void Touch(TouchPhase phase, Vec2 offset, int finger = 0) {
    Input().Push(TouchEvent{finger, phase, kMiddle + offset});
    // Each touch gets its frames before the next is pushed, so a press and its release are not
    // handled together.
    Frames();
  }
  void Tap(Vec2 offset = {0, 0}) {
    Touch(TouchPhase::Began, offset);
    Touch(TouchPhase::Ended, offset);
  }
  // Goes the way in equal steps and leaves the finger down: the caller has to send Ended.
  // Pull({30, 100}, 5) moves by (6, 20) a step.
  void Pull(Vec2 way, int frames) {
    Touch(TouchPhase::Began, {0, 0});
    for (int frame = 1; frame <= frames; ++frame) Touch(TouchPhase::Moved, way * (float(frame) / frames));
  }

  Ref<Object> canvas = Make("{name: Canvas, Canvas: {}}");
};

TEST_F(UiPointer, FindsTheTopmostObject) {
  // A clear image still takes hits, while text does not. Flat depth alone does no harm, but no
  // width and height does. The mask is 9 wide at 99 to the right, so its huge child is cut off
  // before the middle. The last bar is 10 wide about 60 and would miss; turned by 90 degrees it
  // spans -10 to 130 and is hit.
  const std::pair<std::string, std::string> cases[] = {
      {"{name: Top, Image: {color: '#0000'}}", "Top"},
      {"{name: Top, Text: {text: Hello}}", "Floor"},
      {"{name: Top, Image: {}, scale: 0}", "Floor"},
      {"{name: Top, Image: {}, scale: [1, 1, 0]}", "Top"},
      {"{CanvasGroup: {takesHits: false}, children: [{name: Top, Image: {}}]}", "Floor"},
      {"{at: [99, 0], Rect: {size: 9}, Mask: {}, children: [{name: Top, Rect: {size: 999}, Image: {}}]}",
       "Floor"},
      {"{name: Top, Canvas: {sortOrder: -2}, Image: {}}", "Floor"},
      {"{children: [{name: Top, Canvas: {sortOrder: 2}, Image: {}}, {name: Later, Image: {}}]}", "Top"},
      {"{name: Top, at: [60, 0], turn: [0, 0, 90], Rect: {size: [10, 140]}, Image: {}}", "Top"},
  };
  Make("{name: Floor, Image: {}}", canvas);
  for (const auto& [yaml, expected] : cases) {
    const Ref<Object> made = Make(yaml, canvas);
    EXPECT_EQ(UiObjectAt(kMiddle)->name, expected) << yaml;
    made->DestroyNow();
  }
}

TEST_F(UiPointer, ReachesCanvasesThroughACamera) {
  Make("{at: [5, 0, 0], turn: 90, Camera: {}}");
  // The camera stands at x = 5 and looks along +x, so the sign is 10 ahead, in front of the wall
  // at 30. Moved to x = -5 it is behind the camera and must not be hit.
  const Ref<Object> sign =
      Make("{at: [15, 0, 0], turn: 90, scale: 0.01, Rect: {size: 200}, Canvas: {space: World}, Image: {}}");
  const Ref<Object> wall = Make("{Canvas: {space: Camera, distance: 30}, CanvasScaler: {}, Image: {}}");
  EXPECT_EQ(UiObjectAt(kMiddle + 20.0f), sign);
  EXPECT_EQ(UiObjectAt({5, 5}), wall);
  EXPECT_THAT(*ScreenToLocal(*wall, {1280, 0}), IsNear(Vec2(640, -360), 0.1f));
  sign->SetLocalPosition({-5, 0, 0});
  EXPECT_EQ(UiObjectAt(kMiddle), wall);
}

TEST_F(UiPointer, EventsRiseToTheFirstListener) {
  const auto outer = Put<PointerDiary>("{PointerDiary: {}}");
  const auto inner = Make("{Rect: {size: 100}, PointerDiary: {}, children: [{Image: {}}]}", outer->object)
                         ->Get<PointerDiary>();
  Tap();
  // Emptied as it is read, so the next step starts with a blank diary.
  EXPECT_EQ(std::exchange(inner->entries, ""), "enter down up click exit ");
  // Entering and leaving reach the outer object too, but the press and the click stop at the inner
  // one.
  EXPECT_EQ(outer->entries, "enter exit ");

  // The inner object reaches 50 from the middle, so at 200 the finger has left it: the exit comes
  // before the release and there is no click.
  Pull({200, 0}, 1);
  Touch(TouchPhase::Ended, {200, 0});
  EXPECT_EQ(std::exchange(inner->entries, ""), "enter down exit up ");

  Touch(TouchPhase::Began, {0, 0});
  // Switched off in mid-press, it still gets its exit and release, so it is not left thinking it
  // is held.
  inner->object->SetActive(false);
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(inner->entries, "enter down exit up ");
}

TEST_F(UiPointer, TwoFingersWorkTwoControls) {
  const auto slider = Put<Slider>("{use: Ui/Slider, with: {width: 252}, at: [-300, 0]}");
  const auto toggle = Put<Toggle>("{use: Ui/Toggle, at: [300, 0]}");
  Touch(TouchPhase::Began, {-300, 0}, 0);
  Touch(TouchPhase::Began, {300, 0}, 1);
  // The finger is 200 off the slider's line and still drives it. It is 50 right of the middle for
  // a gain of 0.25, so the full travel is 200 of the 252 width.
  Touch(TouchPhase::Moved, {-250, 200}, 0);
  Touch(TouchPhase::Ended, {300, 0}, 1);
  EXPECT_FALSE(toggle->isOn);
  EXPECT_NEAR(slider->value, 0.75f, 1e-4f);
  Touch(TouchPhase::Moved, {-600, 0}, 0);
  EXPECT_EQ(slider->value, 0);
}

TEST_F(UiPointer, AGroupDisablesItsButtons) {
  const auto button = Put<Button>("{CanvasGroup: {interactable: false}, children: [{use: Ui/Button}]}");
  int clicks = 0;
  button->onClick.Listen(button.Pointer(), [&] { ++clicks; });
  Tap();
  EXPECT_EQ(clicks, 0);
  button->object->GetInParents<CanvasGroup>()->interactable = true;
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, OneTabIsOnAndEventsNeedAChange) {
  const auto first =
      Put<Toggle>("{children: [{use: Ui/Tab, with: {isOn: true}}, {use: Ui/Tab, at: [200, 0]}]}");
  std::vector<bool> changes;
  first->onChanged.Listen(first.Pointer(), [&](bool on) { changes.push_back(on); });
  Tap();
  first->SetOn(true);
  Tap({200, 0});
  // The tap on the tab that is on and SetOn(true) change nothing and stay silent. Only the other
  // tab's tap reports, once, that this one went off.
  EXPECT_EQ(changes, std::vector{false});
  EXPECT_FALSE(first->onMark->IsActive());
}

TEST_F(UiPointer, AnInputFieldEditsWholeCharacters) {
  const auto field = Put<InputField>("{use: Ui/InputField, InputField: {maxLength: 3}}");
  Input().Push(TextEvent{"unfocused"});
  Frames();
  Tap();
  // The backspace takes away the whole two-byte ü. Then Ж and b fill the limit of three, counted
  // in characters and not bytes, and c is refused. The text runs ahead of the tap in the queue, so
  // it arrives before the focus goes.
  Input().Push(TextEvent{"aü\bЖbc"});
  Tap({0, 200});
  EXPECT_EQ(field->text, "aЖb");
  EXPECT_FALSE(field->IsFocused());
}

class UiScrolling : public UiPointer {
 protected:
  // Runs from 0 at the start of the list to 900 at its end, the 1200 of content less the 300 in
  // view.
  float Position() const { return list->content->AnchoredPosition().y; }

  // A view of 300 with a content of 1200.
  Ref<ScrollView> list = Put<ScrollView>(R"(
    use: Ui/ScrollList
    with: {size: 300, spacing: 0}
    override:
      Content:
        LineLayout: {padding: 0}
        children: [{Rect: {size: 1200}, Image: {}, PointerDiary: {}}])");
};

TEST_F(UiScrolling, ADragCancelsTheClickAndCoasts) {
  Frames();
  EXPECT_EQ(list->verticalBar->value, 1);
  EXPECT_EQ(list->verticalBar->size, 0.25f);
  Pull({30, 100}, 5);
  // The 30 sideways are ignored, since the list scrolls one way only.
  EXPECT_THAT(list->content->AnchoredPosition(), IsNear(Vec2(0, 100), 0.01f));
  Touch(TouchPhase::Ended, {30, 100});
  EXPECT_EQ(list->content->object->GetInChildren<PointerDiary>()->entries, "enter down up exit ");
  EXPECT_GT(list->velocity.y, 700);
  Seconds(5);
  EXPECT_NEAR(Position(), 550, 100);
  // Coasting ends at exactly zero and does not creep on.
  EXPECT_EQ(list->velocity, Vec2(0));

  list->verticalBar->SetValue(0);
  EXPECT_NEAR(Position(), 900, 0.01f);
}

TEST_F(UiScrolling, EndsSpringBackHoldOrLetGo) {
  list->inertia = false;
  // The first two cases come to rest at 0, where the next pull has to start. Free stays at -100,
  // so it goes last.
  const std::tuple<ScrollEnds, float, float> cases[] = {
      {ScrollEnds::Elastic, -44, 0}, {ScrollEnds::Clamped, 0, 0}, {ScrollEnds::Free, -100, -100}};
  for (const auto& [ends, pulled, rested] : cases) {
    list->ends = ends;
    Pull({0, -100}, 5);
    EXPECT_NEAR(Position(), pulled, 2);
    Touch(TouchPhase::Ended, {0, -100});
    Seconds(1);
    EXPECT_NEAR(Position(), rested, 0.01f);
  }
}

}  // namespace
}  // namespace engine
