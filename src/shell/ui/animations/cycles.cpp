/*
 * Cycles through frames, colours, texts or images on timers. The frame and colour animations count
 * down in `OnFrame` and step an index that wraps at the end of the list. `FadingCycle` instead has
 * `Change` schedule itself again, asks the derived class's `ShowItem` to put up the next item, and
 * fades in the graphic it returns.
 */
#include "shell/ui/animations/cycles.h"

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace shell {

using engine::Time;

COMPONENT(FrameImageAnimation, engine::Component,
          FIELDS(ignoreTimeScale, frameInterval, nextLeftTime, currentStateIndex, framesParent, frames),
          METHODS(GetFrames));
COMPONENT(ColorImageAnimation, engine::Component,
          FIELDS(item, timeInterval, timeIntervalLeft, nowColorIndex, colors));
COMPONENT(FadingCycle, engine::Component, FIELDS(nowIndex, changetime), METHODS(Change));
COMPONENT(ChangeText, FadingCycle, FIELDS(strs));
COMPONENT(ChangeTips, FadingCycle, FIELDS(tipsImage, tipsSprite));

void FrameImageAnimation::OnFirstFrame() {
  if (frames.empty()) return SetEnabled(false);
  // `ShowNext` advances before it shows, so -1 makes it begin with frame 0.
  currentStateIndex = -1;
  ShowNext();
}

void FrameImageAnimation::OnFrame() {
  nextLeftTime -= ignoreTimeScale ? Time().unscaledStep : Time().step;
  // The empty test also protects the modulo in `ShowNext` from a division by zero.
  if (nextLeftTime <= 0 && !frames.empty()) ShowNext();
}

void FrameImageAnimation::ShowNext() {
  currentStateIndex = (currentStateIndex + 1) % static_cast<int>(frames.size());
  // The other frames are hidden by a scale of 0, and their objects stay active.
  for (int i = 0; i < std::ssize(frames); ++i)
    frames[i]->SetLocalScale(engine::Vec3(i == currentStateIndex ? 1 : 0));
  nextLeftTime = frameInterval;
}

void ColorImageAnimation::OnFrame() {
  // The countdown comes last in the test, so it stands still while there is no item or no colour.
  if (colors.empty() || !item || (timeIntervalLeft -= Time().unscaledStep) > 0) return;
  timeIntervalLeft = timeInterval;
  nowColorIndex = (nowColorIndex + 1) % static_cast<int>(colors.size());
  item->color = colors.at(nowColorIndex);
}

void FadingCycle::OnFirstFrame() {
  // `Change` steps on before showing, so this is the index before the first item; its wrap also
  // covers a draw equal to `Count()`.
  nowIndex = engine::Random().Int(0, Count());
  Change();
}

void FadingCycle::Change() {
  if (++nowIndex >= Count()) nowIndex = 0;
  const engine::Ref<engine::Graphic> shown = ShowItem(nowIndex);
  CallLater("Change", changetime);
  // Cleared before the tween, so the new item fades in from nothing and does not appear at the old
  // alpha.
  shown->color.a = 0;
  tween::Fade(shown, 1, 0.5f);
}

engine::Ref<engine::Graphic> ChangeText::ShowItem(int index) {
  Get<engine::Text>()->text = strs.at(index);
  return Get<engine::Text>();
}

engine::Ref<engine::Graphic> ChangeTips::ShowItem(int index) {
  tipsImage->sprite = tipsSprite.at(index);
  return tipsImage;
}

}  // namespace shell
