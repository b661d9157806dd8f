/*
 * Runs tweens on a float and on an object's transform and compares the values after chosen times
 * with ones worked out by hand. Each test starts tweens, delayed calls or sequences, lets time
 * pass, then reads the value and the notes that the callbacks left. A tween has a target that it
 * writes to, while each callback has an owner, and the two may be destroyed separately. Within a
 * test, time and the held value carry on from one step to the next.
 */
#include "engine/tween/tween.h"

#include "support/world_test.h"

namespace tween {
namespace {

using engine::Vec3;
using test::IsNear;

struct TweenedValue : engine::Component {
  float value = 0;
};
COMPONENT(TweenedValue, engine::Component);

class Tweens : public test::WorldTest {
 protected:
  static engine::Ref<TweenedValue> NewHolder() { return engine::NewObject("Holder")->Add<TweenedValue>(); }
  // Linear, since the default curve would make the expected values hard to work out.
  Tween To(float end, float seconds) { return Field(holder, holder->value, end, seconds).Ease(Ease::Linear); }
  // The notes are joined in the order of the calls, so one comparison shows which callbacks ran,
  // how often and in what order.
  Callback Note(const char* what) {
    return [this, what] { notes += what; };
  }
  float ValueAfter(double seconds) {
    Seconds(seconds);
    // Rounded to thousandths so that the tests can compare with EXPECT_EQ.
    return std::round(holder->value * 1000) / 1000;
  }

  // Must stay declared before owner and object, which are initialised from it.
  engine::Ref<TweenedValue> holder = NewHolder();
  Owner owner = holder.Pointer();
  ObjectRef object = holder->object;
  std::string notes;
};

TEST(Eases, MatchThePublishedEquationsAndHaveNoJumps) {
  const std::vector<std::tuple<Ease, float, float>> samples = {
      {Ease::InSine, 0.5f, 0.29289f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::OutExpo, 0.2f, 0.75f},
      {Ease::OutCirc, 0.4f, 0.8f},          {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InOutElastic, 0.6f, 1.11746f}, {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutBack, 0.25f, -0.09968f},  {Ease::OutBounce, 0.5f, 0.76563f},
      {Ease::OutBounce, 0.85f, 0.94516f}};
  for (const auto& [ease, time, expected] : samples) {
    EXPECT_NEAR(Evaluate(ease, time), expected, 1e-4) << engine::EnumName(ease);
  }
  for (const auto& entry : engine::EnumOf(typeid(Ease)).entries) {
    const auto at = [&](int step) { return Evaluate(static_cast<Ease>(entry.value), step / 2000.f); };
    // The steepest start of a circular ease rises by sqrt(1 - 0.9995^2), about 0.032, in one step
    // of 1/2000. The limit of 0.04 allows that and still catches a jump between the pieces of a
    // curve.
    for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << entry.name;
  }
}

TEST_F(Tweens, RunOnGameTimeEasedOutQuadWhileDelayedCallsIgnoreTheScale) {
  Field(holder, holder->value, 8, 1);
  // The default ease, OutQuad, is at 1 - 0.5^2 = 0.75 halfway, and 0.75 * 8 = 6.
  EXPECT_EQ(ValueAfter(0.5), 6);
  engine::Time().scale = 0;
  After(owner, 0, Note("now "));
  // Follows the game's time, which stands still at scale 0, so this note never comes.
  After(owner, 0.1f, Note("game ")).Unscaled(false);
  After(owner, 0.2f, Note("later"));
  // Even a delay of 0 waits for time to pass and isn't called on the spot.
  EXPECT_EQ(notes, "");
  EXPECT_EQ(ValueAfter(1), 6);
  EXPECT_EQ(notes, "now later");
}

TEST_F(Tweens, ReadTheStartWhenTheDelayEndsAndDoNotRepeatTheDelay) {
  To(10, 1).Delay(0.5f).Relative().Loops(2).OnComplete(owner, Note("done"));
  Seconds(0.2);
  holder->value = 100;
  // One second in, the tween is half a second past its delay. It starts from the 100 set during
  // the delay, not from the 0 at its making, and so is at 105.
  EXPECT_EQ(ValueAfter(0.8), 105);
  // The second loop starts right at 1.5 s, from 100 again. At 1.6 s it is a tenth of the way; a
  // repeated delay would still show 100.
  EXPECT_EQ(ValueAfter(0.6), 101);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(ValueAfter(0.9), 110);
  EXPECT_EQ(notes, "done");
}

TEST_F(Tweens, LoopBackAndForthOrOnwardAndFollowCurves) {
  To(10, 1).Loops(2, LoopType::Yoyo);
  EXPECT_EQ(ValueAfter(1.2), 8);
  EXPECT_EQ(ValueAfter(2), 0);

  const Tween endless = To(10, 1).Loops(kForever, LoopType::Incremental);
  // Endless tweens have no end to jump to, so this does nothing. The value then gains 10 in each
  // loop: three loops and a half make 35.
  endless.Complete();
  EXPECT_EQ(ValueAfter(3.5), 35);
  endless.Kill();

  // The curve's keys run to 4 and are stretched over the one second. Halfway, at key 2, its value
  // 2 overshoots to 35 + 2 * 10 = 55, and its last value, 1, lands on 45.
  To(45, 1).Ease(engine::Curve{{{0, 0}, {2, 2}, {4, 1}}});
  EXPECT_EQ(ValueAfter(0.5), 55);
  EXPECT_EQ(ValueAfter(0.5), 45);
}

TEST_F(Tweens, CoexistWithTheNewestWritingLast) {
  To(20, 2).OnComplete(owner, Note("old"));
  To(-1, 1);
  // The older tween would write 10 here, but the newer one writes after it. Once that has ended
  // the older shows again and finishes.
  EXPECT_EQ(ValueAfter(1), -1);
  EXPECT_EQ(ValueAfter(1), 20);
  EXPECT_EQ(notes, "old");
}

TEST_F(Tweens, KillingSkipsTheCompletionAndCompletingRunsIt) {
  // Serves only as a tag here; its own value isn't tweened.
  const auto id = NewHolder();
  To(10, 1).Id(id).OnComplete(owner, Note("killed "));
  After(owner, 0.6f, Note("call "));
  Seconds(0.5);
  Kill(id);
  EXPECT_FALSE(IsTweening(holder));
  Kill(holder);  // a delayed call has an owner but no target
  EXPECT_EQ(ValueAfter(1), 5);

  To(7, 1).Delay(5).OnComplete(owner, Note("completed"));
  // Works during the delay too: the value jumps to its end and the callback runs.
  Complete(holder);
  EXPECT_EQ(holder->value, 7);
  After(owner, 0.1f, Note("dropped"));
  KillAll();
  Seconds(7);
  EXPECT_EQ(notes, "call completed");
}

TEST_F(Tweens, SequencesPlayInTurnLoopAndCompleteWhenEmpty) {
  Sequence(owner).OnComplete(owner, Note("empty "));
  Sequence(owner)
      .Append(To(10, 0.4f))
      .Wait(0.2f)
      .Append(To(20, 0.4f).OnComplete(owner, Note("step ")))
      .Loops(2);
  // Each loop takes 0.4 + 0.2 + 0.4 = 1 s, and 0.5 falls into the wait.
  EXPECT_EQ(ValueAfter(0.5), 10);
  EXPECT_EQ(ValueAfter(0.3), 15);
  // At 1.2 s the second loop is halfway through its first tween. It runs from the original 0
  // again, which gives 5; starting from the 20 reached would give 15.
  EXPECT_EQ(ValueAfter(0.4), 5);
  EXPECT_EQ(ValueAfter(2), 20);
  EXPECT_EQ(notes, "empty step step ");
}

TEST_F(Tweens, ATweenMadeInACallbackStartsInTheNextFrame) {
  After(owner, 0, [this] { To(50, 1); });
  EXPECT_EQ(ValueAfter(0.02), 0);
  // Moving at 50 a second for 0.02 s gives 1, so no time from the callback's own frame is added.
  EXPECT_EQ(ValueAfter(0.02), 1);
}

TEST_F(Tweens, CallbacksMayDestroyTargetsAndOwnersOrThrow) {
  // The first completion destroys the victim in the same frame in which the others end. The tween
  // on it stops without its note, and the scale still finishes but has lost its callback's owner.
  // The delayed call has a living owner, so it runs, touches the victim and gives the one fault.
  const auto victim = NewHolder();
  To(1, 0.1f).OnComplete(owner, [victim] { victim->object->DestroyNow(); });
  Field(victim, victim->value, 1, 0.1f).OnComplete(owner, Note("target gone"));
  Scale(object, Vec3(2), 0.1f).OnComplete(victim.Pointer(), Note("owner gone"));
  After(owner, 0.1f, [victim] { victim->value = 1; });
  Seconds(0.1);
  EXPECT_EQ(object->LocalScale(), Vec3(2));
  EXPECT_EQ(TakeFaults().size(), 1);

  Sequence(owner)
      .Append(To(2, 0).OnComplete(owner, [this] { object->DestroyNow(); }))
      .Append(To(3, 0))
      .OnComplete(owner, Note("self gone"));
  Frames(2);
  EXPECT_FALSE(object);
  EXPECT_EQ(notes, "");
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldOtherwise) {
  object->SetLocalAngles({0, 0, 10});
  Rotate(object, {0, 0, 310}, 1).Ease(Ease::Linear);
  Seconds(0.5);
  // From 10 to 310 the short way is 60 back, so halfway is 30 back: -20, or 340.
  EXPECT_THAT(object->LocalAngles(), IsNear(Vec3(0, 0, 340), 0.01));
  Seconds(0.5);
  Rotate(object, {0, 0, 10}, 1, RotateMode::Full).Ease(Ease::Linear);
  Seconds(0.5);
  // The full mode goes the whole 300 from 310 down to 10, so halfway is 160.
  EXPECT_THAT(object->LocalAngles(), IsNear(Vec3(0, 0, 160), 0.01));
}

TEST_F(Tweens, MovesBlendAndAShakeEndsWhereItBegan) {
  MoveLocalY(object, 2, 1);
  MoveLocalBy(object, {0, 0, 3}, 1);
  MoveLocalBy(object, {0, 0, 1}, 0.5f);
  Seconds(1);
  const Vec3 rest = object->LocalPosition();
  // The two moves along z add up to 3 + 1 and leave the y of the first alone.
  EXPECT_THAT(rest, IsNear(Vec3(0, 2, 4), 1e-4));

  float furthest = 0;
  Shake(object, 0.5f, {.vibrato = 50}).OnUpdate(owner, [&] {
    furthest = std::max(furthest, engine::Distance(object->LocalPosition(), rest));
  });
  Seconds(0.5);
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.5), testing::Le(1.001)));
  // Compared exactly, since a small remainder would add up over repeated shakes.
  EXPECT_EQ(object->LocalPosition(), rest);
}

}  // namespace
}  // namespace tween
