/*
 * Checks what runs in a frame, in which order and on which clock. The probe writes a note for what
 * happens to it, and a test runs some frames, takes the trace, which also empties it, and compares
 * it with the expected notes. A function stored in the probe's on map runs when the note of that
 * name is made, which lets a test act from inside a running routine. Routines, delayed calls and
 * hooks are all watched in this way.
 */
#include "engine/core/probe.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Frame : public WorldTest {
 protected:
  Frame() {
    // The probe is a member and so already exists here. Its first frame is run and its notes of
    // waking dropped, so that each test begins with an empty trace.
    Frames();
    TakeTrace();
  }

  const Ref<Probe> probe = NewObject("a")->Add<Probe>();
};

Routine NoteAfter(Ref<Probe> probe, Wait wait, const char* note) {
  co_await wait;
  probe->Note(note);
}

// The unnamed pointer lives in the routine's frame, so its use count tells a test when that frame
// is freed.
Routine Nested(Ref<Probe> probe, std::shared_ptr<int> /*held*/) {
  probe->Note("start");
  co_await NoteAfter(probe, NextFrame(), "inner");
  // The reference is to the parameter kept in this routine's own frame, which lasts as long as the
  // wait does.
  co_await Until([&] { return probe->number > 0; });
  probe->Note("middle");
  co_await NextFrame();
  probe->Note("end");
}

TEST_F(Frame, RunsItsStepsInOrder) {
  // Listed in the reverse of the order they run in, so the expected trace cannot come from the
  // order of registration.
  for (const auto& [phase, name] : std::vector<std::pair<Phase, const char*>>{{Phase::Commit, "commit"},
                                                                              {Phase::Draw, "draw"},
                                                                              {Phase::Animation, "animation"},
                                                                              {Phase::Tweens, "tweens"},
                                                                              {Phase::PhysicsStep, "physics"},
                                                                              {Phase::Input, "input"}}) {
    EveryFrame(phase, [target = probe, name = name] {
      if (target) target->Note(name);
    });
  }
  probe->CallLater("Ping", 0);
  probe->Run(NoteAfter(probe, EndOfFrame(), "end"));
  probe->Run(NoteAfter(probe, NextFrame(), "routine"));
  Frames();
  EXPECT_EQ(ReplaceAll(TakeTrace(true), "a.", ""),
            "input step physics frame ping routine tweens animation after draw end commit");
}

TEST_F(Frame, PhysicsFollowsGameTimeAtAnyFrameRate) {
  int steps = 0;
  probe->on["step"] = [&] { ++steps; };
  for (const int rate : {20, 60, 144}) {
    fps = rate;
    Seconds(1);
    // 50 steps a second are 0.02 seconds each, so at 144 many frames have no step and at 20 a
    // frame has two or three. The exchange sets the count back for the next rate.
    EXPECT_EQ(std::exchange(steps, 0), 50) << rate;
  }
}

TEST_F(Frame, AtTimeScaleZeroOnlyGameTimeStands) {
  Time().scale = 0;
  probe->Run(NoteAfter(probe, GameSeconds(0.5f), "game"));
  probe->Run(NoteAfter(probe, UnscaledSeconds(0.5f), "unscaled"));
  probe->CallLater("Ping", 0.1f);
  Frames();
  // Passing true adds the notes made in every frame, which the plain trace leaves out. There is no
  // step among them, as physics stands still too.
  EXPECT_EQ(TakeTrace(true), "a.frame a.after");
  Seconds(1);
  EXPECT_EQ(TakeTrace(), "a.unscaled");
  Time().scale = 0.5f;
  // At half speed this second is worth 0.5 seconds of game time, just enough for the routine, with
  // the ping due at 0.1 coming first.
  Seconds(1);
  EXPECT_EQ(TakeTrace(), "a.ping a.game");
}

TEST_F(Frame, ASuspendedGameRunsOnlyTheExemptTree) {
  const Ref<Probe> ad = NewObject("ad")->Add<Probe>();
  SuspendAllBut(ad->object);
  ad->Run(NoteAfter(ad, RealSeconds(0.02f), "real"));
  probe->Run(NoteAfter(probe, NextFrame(), "routine"));
  const double before = Time().unscaled;
  Frames();
  EXPECT_EQ(TakeTrace(true), "ad.created ad.enabled ad.first ad.frame ad.real ad.after");
  // Real time has gone on for the exempt tree, but the game's unscaled clock has not.
  EXPECT_EQ(Time().unscaled, before);
  ad->object->DestroyNow();
  Frames();
  EXPECT_THAT(TakeTrace(), HasSubstr("a.routine"));
}

TEST_F(Frame, DelayedCallsSurviveDeactivationAndDieWithTheirComponent) {
  probe->CallRepeating("Ping", 0.1f, 0.5f);
  probe->object->SetActive(false);
  // The calls fall due at 0.1, 0.6 and 1.1 seconds.
  Seconds(1.1);
  EXPECT_EQ(TakeTrace(), "a.disabled a.ping a.ping a.ping");
  probe->CancelCalls("Ping");
  EXPECT_FALSE(probe->IsCallPending("Ping"));
  probe->CallLater(0.2f, [] { FAIL(); });
  // Due just before the call above, so removing the component has to cancel that one or the test
  // fails.
  probe->CallLater(0.19f, [&] { probe->RemoveNow(); });
  Seconds(1);
  EXPECT_EQ(TakeTrace(), "a.destroyed");
}

TEST_F(Frame, ARoutineStartsAtOnceNestsAndWaitsForACondition) {
  const RoutineHandle routine = probe->Run(Nested(probe, nullptr));
  EXPECT_EQ(TakeTrace(), "a.start");
  // The nested routine ends after one frame, and the caller then waits however many frames pass,
  // since number is still 0.
  Frames(5);
  EXPECT_EQ(TakeTrace(), "a.inner");
  probe->number = 1;
  Frames(2);
  EXPECT_EQ(TakeTrace(), "a.middle a.end");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Frame, ARoutineEndedFromInsideFreesItsLocalsAndGoesNoFurther) {
  const std::function<void(Probe&)> endings[] = {[](Probe& p) { p.StopRoutines(); },
                                                 [](Probe& p) { p.object->SetActive(false); },
                                                 [](Probe& p) { p.object->DestroyNow(); }};
  for (const auto& end : endings) {
    for (const char* moment : {"start", "inner", "middle"}) {
      const Ref<Probe> runner = NewObject("r")->Add<Probe>();
      const auto held = std::make_shared<int>();
      // Set beforehand, so that the condition in the middle does not hold the routine up.
      runner->number = 1;
      // The ending is called from a note made by the routine itself, so the routine is stopped
      // while it is still running.
      runner->on[moment] = [&] { end(*runner); };
      runner->Run(Nested(runner, held));
      Frames(5);
      // Only the test's own pointer is left, so the routine's frame and what it held are gone.
      EXPECT_EQ(held.use_count(), 1) << moment;
      EXPECT_THAT(TakeTrace(), testing::Not(HasSubstr("r.end"))) << moment;
    }
  }
}

TEST_F(Frame, WhatANestedRoutineThrowsEndsItsCallerWithOneFault) {
  probe->number = 1;
  probe->on["inner"] = [] { throw std::runtime_error("oops"); };
  probe->Run(Nested(probe, nullptr));
  Frames(5);
  // The exception passes through the nested routine and its caller but is reported once, and the
  // caller never gets to middle.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("oops")));
  EXPECT_EQ(TakeTrace(), "a.start a.inner");
}

TEST(Numbers, TextIsShortestAndParsingIsStrict) {
  EXPECT_EQ(ToText(0.3f) + ToText(1.f) + ToText(true), "0.31True");
  // Halves go to the even neighbour: 2 + 4 = 6, where rounding them up would give 7.
  EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1x", "1,5", "nan", "1e999", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Numbers, ARandomIntegerExcludesItsTopEvenAtTheHighestDraw) {
  // A draw of exactly 1 would scale to 3, which is outside the range for Int, so it has to be held
  // to 2. Float may return its top.
  struct Highest : RandomStream {
    float Value() override { return 1; }
  } random;
  EXPECT_EQ(random.Int(0, 3), 2);
  EXPECT_EQ(random.Float(0, 3), 3);
}

}  // namespace
}  // namespace test
