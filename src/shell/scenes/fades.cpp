/*
 * Darkens the screen in two separate ways. `FadeEffect` spawns a canvas and runs one routine on
 * it: to black, a callback, a hold, back to clear, then its own destruction; its entry points
 * differ in the callback and in whether the canvas survives a scene load. `BlackCanvas` is a panel
 * that chains tweens and events instead, from `startBlack` through `endBlack` to `endAction`.
 */
#include "shell/scenes/fades.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"

namespace shell {

COMPONENT(FadeEffect, engine::Component, FIELDS(fader));
COMPONENT(BlackCanvas, engine::Component,
          FIELDS(action, startaction1, endaction, blackTime, whiteTime, duringTime),
          METHODS(startBlack, endBlack, endAction, clearActions, setSortOrderHigh, setSortOrderBottom));

namespace {

struct SceneLeft {
  std::string name;
};

}  // namespace

void FadeEffect::DoFade(float fadeTime, engine::Ref<engine::Object> target, std::string method,
                        float holdTime) {
  const auto fade = Start(fadeTime, holdTime, [target = std::move(target), method = std::move(method)] {
    // Tested when the callback runs, because the target may have been destroyed during the
    // darkening.
    if (target) target->Send(method);
  });
  // The level goes on underneath, clock and all, so its pause and controls must still answer.
  if (fade) fade->fader->takesHits = false;
}

void FadeEffect::DoChangeScene(std::string scene, float fadeTime, float holdTime) {
  const auto fade = Start(fadeTime, holdTime, [scene = std::move(scene)] { engine::LoadScene(scene); });
  // With another fade running there is no new one, and the remembered last scene must not change
  // for a dropped request.
  if (!fade) return;
  // The hold and the clearing come after the load, so the object that runs the routine has to
  // survive it.
  fade->object->KeepAcrossScenes();
  engine::RunState<SceneLeft>().name = engine::SceneName();
}

const std::string& FadeEffect::LastSceneName() { return engine::RunState<SceneLeft>().name; }

engine::Ref<FadeEffect> FadeEffect::Start(float fadeTime, float holdTime, std::function<void()> atBlack) {
  engine::Ref<FadeEffect>& single = engine::Remembered<FadeEffect>();
  // Relies on the remembered reference testing empty once `Fade` has destroyed its object; that is
  // what lets the next fade start.
  if (single) return {};
  single = engine::Spawn("FadeCanvas")->Get<FadeEffect>();
  single->Run(single->Fade(fadeTime, holdTime, std::move(atBlack)));
  return single;
}

// A routine and not tweens: a change of scene meanwhile kills all tweens, which would leave the screen dark.
engine::Routine FadeEffect::Fade(float fadeTime, float holdTime, std::function<void()> atBlack) {
  co_await Blend(engine::kClear, engine::kBlack, fadeTime);
  engine::Guarded(this, atBlack);
  co_await engine::UnscaledSeconds(holdTime);
  co_await Blend(engine::kBlack, engine::kClear, fadeTime);
  object->Destroy();
}

engine::Routine FadeEffect::Blend(engine::Color from, engine::Color to, float seconds) {
  // With zero `seconds` the loop is skipped, so nothing is divided by zero and the end colour is
  // set at once.
  for (float passed = 0; passed < seconds; passed += engine::Time().unscaledStep) {
    fader->color = engine::Lerp(from, to, passed / seconds);
    co_await engine::NextFrame();
  }
  // The loop stops before the ratio reaches 1, so without this line the cover would not be fully
  // black when the callback runs.
  fader->color = to;
}

void BlackCanvas::OnFirstFrame() {
  if (!single()) engine::Remembered<BlackCanvas>() = this;
}

void BlackCanvas::startBlack() {
  // Attached before the raise, so this same call already brings the panel to the front.
  action.Listen(this, [this] { setSortOrderHigh(); });
  action.Raise();
  tween::Fade(Get<engine::Image>(), 1, blackTime).OnComplete(this, [this] {
    CallLater("endBlack", duringTime);
  });
}

void BlackCanvas::endBlack() {
  // Attached here but raised only by `endAction`, so the panel keeps its high order until it has
  // finished clearing.
  endaction.Listen(this, [this] { setSortOrderBottom(); });
  startaction1.Raise();
  tween::Fade(Get<engine::Image>(), 0, whiteTime).OnComplete(this, [this] { endAction(); });
}

void BlackCanvas::clearActions() {
  for (engine::Event<>* event : {&action, &startaction1, &endaction}) {
    *event = {};
    event->ForgetAll();
  }
}

void BlackCanvas::SetSortOrder(int order) { object->GetInParents<engine::Canvas>()->sortOrder = order; }

}  // namespace shell
