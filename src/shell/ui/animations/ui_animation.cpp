/*
 * Steps an image through a list of sprites on the UI clock, and shows a tip that stops game time.
 * In UiAnimation, OnFrame gathers time and passes the next index to Play, which shows that
 * picture, starts another pass or ends in StopPlay. DelayShowTip goes from a hidden tip to
 * ShowTip, and from a tap to MissionComplete, which undoes what ShowTip did to the tip's parent
 * and the time scale.
 */
#include "shell/ui/animations/ui_animation.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect.h"
#include "shell/time/time_manager.h"

namespace shell {

COMPONENT(UiAnimation, engine::Component,
          FIELDS(movieName, lSprites, fSep, aotoPlay, loop, doPlay, SetNativeSize, hideWhenStop, curFrame),
          METHODS(StartPlay, PlayOnce, StopPlay, Puase, Play, SortSprite));
COMPONENT(DelayShowTip, engine::Component, FIELDS(readOver, delayTime, tip),
          METHODS(ShowTip, MissionComplete));

void UiAnimation::OnCreated() {
  shower = Get<engine::Image>();
  _loop = loop;
  if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::OnFirstFrame() {
  if (aotoPlay) StartPlay();
}

void UiAnimation::OnFrame() {
  // Time gathers only while playing. With fSep 0.083 and steps of 0.05, the sum is 0.10 on the
  // second frame, and the picture changes there. The rest is dropped, so a long step moves on by
  // one picture and skips none.
  if (!doPlay || (fDelta += TimeManager::UiStep()) <= fSep) return;
  fDelta = 0;
  Play(++curFrame);
}

void UiAnimation::StartPlay() {
  doPlay = true;
  shower->SetEnabled(true);
  Play(curFrame);
}

void UiAnimation::PlayOnce(Callback done, bool keepShown) {
  finishAction = std::move(done);
  hideWhenStop = !keepShown;
  curFrame = 0;
  StartPlay();
}

void UiAnimation::PlayOnce(bool destroyAfter) {
  loop = 1;
  curFrame = 0;
  StartPlay();
  if (destroyAfter) Run(After(fSep * static_cast<float>(FrameCount()), [this] { object->DestroyNow(); }));
}

void UiAnimation::StopPlay() {
  doPlay = false;
  if (hideWhenStop) shower->SetEnabled(false);
  // Runs a copy, because the action may call PlayOnce and so replace finishAction while it runs.
  if (const Callback finish = finishAction) finish();
}

void UiAnimation::Play(int frame) {
  if (frame >= FrameCount()) {
    // With _loop at 2 the pictures run three times: two repeats are used up, and the third end
    // stops. The counter is refilled first, so that the next start has its repeats again.
    if (_loop <= 0) {
      _loop = loop;
      return StopPlay();
    }
    --_loop;
    frame = 0;
  }
  if (!doPlay || lSprites.empty()) return;
  shower->sprite = lSprites.at(curFrame = frame);
  if (SetNativeSize) shower->SetNativeSize();
  // The check keeps the lookup from adding an empty event for each picture shown.
  if (dMovieEvents.contains(frame)) dMovieEvents[frame].Raise();
}

void UiAnimation::InvokeRealTime(const std::string& method, float delay) {
  Run(After(delay, [this, method] { object->Send(method); }));
}

// Both parameters are taken by value, since the routine still needs the action after the caller
// has returned.
engine::Routine UiAnimation::After(float seconds, Callback action) {
  co_await engine::UnscaledSeconds(seconds);
  action();
}

void UiAnimation::SortSprite() { std::ranges::sort(lSprites, {}, &engine::Asset::name); }

float UiAnimation::showerWidth() const { return shower ? engine::BoundsOf(*object).Size().x : 0; }
float UiAnimation::showerHeight() const { return shower ? engine::BoundsOf(*object).Size().y : 0; }

void DelayShowTip::OnFirstFrame() {
  tip->SetActive(false);
  CallLater("ShowTip", delayTime);
}

void DelayShowTip::ShowTip() {
  tip->SetParent(nullptr);
  tip->SetActive(true);
  TimeManager::SetScale(0);
  tween::After(this, 1, [this] { readOver = true; });
}

void DelayShowTip::OnFrame() {
  // Taps count only once the delayed call in ShowTip has set readOver, so a tap made as the tip
  // appears does not close it.
  if (!readOver || !engine::Input().TouchBegan()) return;
  MissionComplete();
  readOver = false;
}

void DelayShowTip::MissionComplete() {
  tip->SetActive(false);
  tip->SetParent(object);
  TimeManager::SetScale(1);
}

}  // namespace shell
