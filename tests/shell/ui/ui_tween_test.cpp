/*
 * Checks the two tween classes, the list that staggers tweens, and the button components that
 * start them. A show or hide may wait out a delay, then animates a property, and reports its start
 * and end through methods, events and a one-time callback. A witness on the same object writes
 * those reports down in order, so one string comparison covers both their order and their number.
 * The fixture stops scaled time, so the tweens must run without it. Most timings rest on a show or
 * hide of half a second.
 */
#include "shell/ui/tweens/ui_tween.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "shell/ui/tweens/ui_tween_list.h"
#include "support/world_test.h"

namespace shell {
namespace {

using engine::Vec3;
using PanelTween = Plumeo::Widget::UITween;
using Plumeo::Widget::UITweenList;

// The tween finds the first two methods by name on its own object, while Note is called by events
// and callbacks with a word of the test's choosing.
struct TweenWitness : engine::Component {
  std::string heard;
  void KAVOUIShow() { heard += "show "; }
  void KAVOUIHide() { heard += "hide "; }
  void Note(const std::string& what) { heard += what + " "; }
};
COMPONENT(TweenWitness, engine::Component, METHODS(KAVOUIShow, KAVOUIHide, Note));

class UiTweens : public test::WorldTest {
 protected:
  UiTweens() { engine::Time().scale = 0; }

  /// A tween that scales from 1 to 2 and hides to 4, in half a second each.
  template <class T>
  engine::Ref<T> Scaler(const std::string& fields) {
    // The class name comes from the registered type, so the same text builds either tween class.
    // Doubled braces are format's way of writing single ones.
    return Make<T>(
        fmt::format("TweenWitness: {{}}\n{}: {{tweenType: uiScale, showStartScale: 1, showTargetScale: 2, "
                    "hideScale: 4, {}}}",
                    engine::ClassOf(typeid(T)).name, fields));
  }
  static float ScaleOf(const engine::Ref<engine::Component>& tween) { return tween->object->LocalScale().x; }
  static std::string Heard(const engine::Ref<engine::Component>& tween) {
    return tween->Get<TweenWitness>()->heard;
  }
};

TEST_F(UiTweens, EachKindAnimatesItsOwnProperty) {
  // Each reader maps its property to a number that runs from 0 to 1. The rotation to 270 goes the
  // short way, down from 360, so 324 degrees reads as (360 - 324) / 90 = 0.4.
  const std::vector<std::pair<std::string, std::function<float(engine::Object&)>>> kinds = {
      {"uiPosition, showTargetPosition: 1", [](auto& self) { return self.Offset().x; }},
      {"uiPosition, isTransfromPosition: true, showTargetPosition: 1",
       [](auto& self) { return self.LocalPosition().x; }},
      {"uiRotate, showTargetAngle: [0, 0, 270]",
       [](auto& self) { return (360 - self.LocalAngles().z) / 90; }},
      {"uiRectTransfrom, showTargetSize: 1",
       [](engine::Object& self) { return self.Get<engine::Rect>()->size.y; }},
      {"uiColor, showTargetColor: '#f00'",
       [](engine::Object& self) { return self.Get<engine::Image>()->color.r; }},
      {"CanvasGroupAlpha, showTargetAlpha: 1",
       [](engine::Object& self) { return self.Get<engine::CanvasGroup>()->alpha; }},
      {"FillAmount, showTargetFillAmont: 1",
       [](engine::Object& self) { return self.Get<engine::Image>()->fillAmount; }},
      {"uiColorGradient, showTargetColorGradient: 1, colorGradient: {stops: [{color: '#000'}, {at: 1}]}",
       [](engine::Object& self) { return self.Get<engine::Image>()->color.g; }}};
  for (const auto& [fields, read] : kinds) {
    const auto tween = Make<PanelTween>(
        "{Rect: {}, Image: {}, CanvasGroup: {}, Plumeo.Widget.UITween: {tweenType: " + fields + "}}");
    tween->Show();
    // 0.2 of the 0.5 seconds gives 0.4 on a straight line. That value is then stored as the hide
    // value, so SetHide has to return to it after the jump to 1.
    Seconds(0.2);
    EXPECT_NEAR(read(*tween->object), 0.4, 1e-3) << fields;
    tween->UpdateHideValue();
    tween->SetTarget();
    // The show was cut short by SetTarget, and this frame would reveal one that still went on
    // writing its own values.
    Frames();
    EXPECT_NEAR(read(*tween->object), 1, 1e-3) << fields;
    tween->SetHide();
    EXPECT_NEAR(read(*tween->object), 0.4, 1e-3) << fields;
  }
}

TEST_F(UiTweens, ANameReachesActiveTweensOfItsOwnClassOnly) {
  const auto active = Scaler<UITween>("tweenName: a, showDelayTime: 0.2");
  const auto inactive = Scaler<UITween>("tweenName: a");
  const auto otherClass = Scaler<PanelTween>("tweenName: a");
  inactive->object->SetActive(false);
  UITween::ShowTween("a");
  Seconds(0.1);
  // Nothing is announced during the delay of 0.2 seconds, yet the tween already counts as
  // tweening.
  EXPECT_EQ(Heard(active), "");
  EXPECT_TRUE(UITween::GetIsTweening("a"));
  Seconds(0.6);
  EXPECT_EQ(Heard(active), "show ");
  EXPECT_EQ(ScaleOf(active), 2);
  EXPECT_FALSE(UITween::GetIsTweening("a") || inactive->isShow || otherClass->isShow);
}

TEST_F(UiTweens, AChainPlaysTheNextNameAndRelativeShowsAddUp) {
  Scaler<UITween>(
      "autoPlay: true, useTweenOverCall: true, ShowOverNextIDToPlayer: b, ShowOverNextIDToPlayerDelay: 0.5");
  const auto next = Scaler<UITween>("tweenName: b, isRelated: true");
  // The first show takes 0.5 seconds and the chain waits 0.5 more, so b starts at 1.0, not yet at
  // 0.9, and has finished by 1.6.
  Seconds(0.9);
  EXPECT_FALSE(next->isShow);
  Seconds(0.7);
  next->Show();
  Seconds(0.5);
  // A relative show adds its target of 2 to the present scale: 1 becomes 3 with the chained show
  // and 5 with the second.
  EXPECT_EQ(ScaleOf(next), 5);
}

TEST_F(UiTweens, AHideRunsItsCallbackOnceAndSwitchesTheRootOff) {
  const auto tween = Scaler<PanelTween>(
      "rootTarget: ., TweenStartEvent: {target: ., call: Note, with: start}, TweenOverEvent: {target: ., "
      "call: Note, with: over}");
  tween->OverCallBack = [tween] { tween->Get<TweenWitness>()->Note("callback"); };
  tween->Hide();
  // The object stood at scale 1, but a hide begins from the shown state, so it jumps to 2 at once
  // and then runs to 4.
  EXPECT_EQ(ScaleOf(tween), 2);
  Seconds(0.5);
  EXPECT_FALSE(tween->object->IsActive());
  tween->Show();
  Seconds(0.5);
  EXPECT_TRUE(tween->object->IsActive());
  // The callback comes before the over event and is used up by the hide, so the later show ends
  // without it. The start event belongs to the show alone.
  EXPECT_EQ(Heard(tween), "hide callback over show start over ");
}

TEST_F(UiTweens, TheCallbackWaitsForTheLastAnimationStartedAndOutlivesAJump) {
  const auto tween = Scaler<PanelTween>("hideTime: 1, TweenOverEvent: {target: ., call: Note, with: over}");
  // The callback is set while the show is running, but it belongs to the hide that follows. That
  // hide takes 1 second, so nothing has ended after 0.5 and everything has after 1.1.
  const auto note = [tween] { tween->Get<TweenWitness>()->Note("callback"); };
  tween->Show();
  Seconds(0.2);
  tween->OverCallBack = note;
  tween->Hide();
  Seconds(0.5);  // the hide stopped the show, which never completes
  EXPECT_EQ(Heard(tween), "show hide ");
  Seconds(0.6);
  EXPECT_EQ(Heard(tween), "show hide callback over ");

  tween->OverCallBack = note;
  tween->Hide();
  // The jump stops the hide before it ends, so the callback stays pending and runs when the next
  // show completes.
  tween->SetTarget();
  tween->Show();
  Seconds(0.6);
  EXPECT_EQ(Heard(tween), "show hide callback over hide show callback over ");
}

TEST_F(UiTweens, TheLastShowOrHideWinsOverOneStillRunningOrWaitingOutItsDelay) {
  const struct {
    std::string fields;
    bool showFirst;
    float scale;
  } cases[] = {{"hideTime: 0.2", true, 4}, {"showDelayTime: 0.3", true, 4}, {"showTime: 0.2", false, 2}};
  for (const auto& [fields, showFirst, scale] : cases) {
    const std::vector<engine::Ref<UITweenBase>> tweens = {Scaler<UITween>(fields),
                                                          Scaler<PanelTween>(fields)};
    for (const auto& tween : tweens) showFirst ? tween->Show() : tween->Hide();
    Seconds(0.1);
    for (const auto& tween : tweens) showFirst ? tween->Hide() : tween->Show();
    Seconds(1);
    for (const auto& tween : tweens) {
      EXPECT_EQ(ScaleOf(tween), scale) << fields;
      EXPECT_FALSE(tween->isTweening) << fields;
    }
  }
}

TEST_F(UiTweens, ARootThatIsSavedHiddenComesOnWithItsFirstShow) {
  // The object is saved inactive, so Show has to work on a tween that was never enabled and switch
  // on its root, which is the object itself.
  const auto tween = Make<PanelTween>(
      "{active: false, Plumeo.Widget.UITween: {tweenType: uiScale, rootTarget: ., isHide: true}}");
  tween->Show();
  EXPECT_TRUE(tween->object->IsActive());
}

TEST_F(UiTweens, APassByNameSkipsNoneWhenItDisablesItsMatchesAndReachesThoseItEnables) {
  const Plumeo::Widget::UITweens tweens = {Scaler<PanelTween>("tweenName: a, rootTarget: ."),
                                           Scaler<PanelTween>("tweenName: a, rootTarget: ."),
                                           Scaler<PanelTween>("tweenName: a, rootTarget: .")};
  // Each match switches off its own object and so leaves the active ones while the pass is
  // running. Three in a row would reveal a pass that skips the neighbour.
  PanelTween::SetTweenHide("a");
  for (const auto& tween : tweens) EXPECT_FALSE(tween->object->IsActive());

  // This fourth tween is active and has the second one's object as its root, so showing it
  // switches that object on. Over the two passes the second tween is shown once, while the first
  // stays off and hears nothing.
  Scaler<PanelTween>("tweenName: a")->rootTarget = tweens[1]->object;
  PanelTween::ShowTween("a", false);
  PanelTween::ShowTween("a", false);
  Frames();
  EXPECT_EQ(Heard(tweens[0]), "");
  EXPECT_EQ(Heard(tweens[1]), "show ");
}

TEST_F(UiTweens, WithoutItsPropertyATweenStillAnnouncesItselfAndARemovedOneStops) {
  // There is no CanvasGroup here to animate, but the show must still be announced and come to an
  // end.
  const auto bare =
      Make<PanelTween>("{TweenWitness: {}, Plumeo.Widget.UITween: {tweenType: CanvasGroupAlpha}}");
  const auto removed = Scaler<UITween>("showDelayTime: 0.1");
  // The witness is fetched before the tween is removed, because it is the way to the object
  // afterwards. The removal falls within the delay of 0.1 seconds, so neither a report nor a
  // change of scale may follow.
  const engine::Ref<engine::Component> witness = removed->Get<TweenWitness>();
  bare->Show();
  removed->Show();
  removed->RemoveNow();
  Seconds(0.3);
  EXPECT_EQ(Heard(bare), "show ");
  EXPECT_FALSE(bare->isTweening);
  EXPECT_EQ(Heard(witness), "");
  EXPECT_EQ(ScaleOf(witness), 1);
}

TEST_F(UiTweens, AListStaggersItsActiveGroupsAndHidesThemInReverse) {
  const auto first = Scaler<PanelTween>(""), idle = Scaler<PanelTween>(""), last = Scaler<PanelTween>("");
  idle->object->SetActive(false);
  const auto list = Make<UITweenList>("UITweenList: {}");
  // The null entry and the inactive group must be passed over. The idle group's 9 is therefore
  // missing from the returned 1.1 seconds, and the last group starts about 0.8 seconds in.
  list->elementList = {{0, {first, nullptr}}, {9, {idle}}, {0.5f, {last}}};

  EXPECT_FLOAT_EQ(list->ShowTweens(), 1.1f);
  Seconds(0.78);
  EXPECT_TRUE(first->isShow && !last->isShow);
  Seconds(0.04);
  EXPECT_TRUE(last->isShow);

  list->ShowTweens(0.2f);
  // The hide directly follows a new show and has to win. Going backwards, it reaches the last
  // group first, so the first one is still shown after 1.6 seconds and hidden a second later.
  list->HideTweens(1);
  Seconds(1.6);
  EXPECT_TRUE(first->isShow && last->isHide);
  Seconds(1);
  EXPECT_EQ(Heard(first), "show hide ");
}

TEST_F(UiTweens, APressGrowsAButtonAndItsReleasePlaysTheTriggersTweens) {
  const auto tween = Scaler<PanelTween>("tweenName: a");
  const auto button = Make<engine::Image>(
      "{use: Ui/Canvas, children: [{Image: {}, ButtonScaleTween: {}, UITBtnTrigger: {type: OnUp, ids: "
      "[a]}}]}");
  Frames();
  // The press alone must grow the button without starting the tween, since the trigger waits for
  // OnUp. The release uses the same touch number and place.
  engine::Input().Push(engine::TouchEvent{0, engine::TouchPhase::Began, {600, 300}});
  Seconds(0.4);
  EXPECT_EQ(ScaleOf(button), 1.1f);
  EXPECT_FALSE(tween->isShow);
  engine::Input().Push(engine::TouchEvent{0, engine::TouchPhase::Ended, {600, 300}});
  Seconds(0.4);
  EXPECT_EQ(ScaleOf(button), 1);
  EXPECT_TRUE(tween->isShow);
}

}  // namespace
}  // namespace shell
