#include "shell/ui/tweens/ui_tween_base.h"

#include "engine/core/core.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace shell {

using engine::Vec2;
using engine::Vec3;

ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor, CanvasGroupAlpha, FillAmount,
     uiColorGradient);
COMPONENT(UITweenBase, engine::Component,
          FIELDS(tweenType, tweenName, showTime, hideTime, showDelayTime, hideDelayTime, showEase, hideEase,
                 useShowAnmation, useHideAnmation, showAnimationCurve, hideAnimationgCurve, ignoreTimeScale,
                 showLoopTime, hideLoopTime, showLoopType, hideLoopType, autoPlay, autoPlayThisID, isRelated,
                 isTransfromPosition, isSprite, isTweening, isShow, isHide, useTweenOverCall,
                 ShowOverNextIDToPlayer, HideOverNextIDToPlayer, ShowOverNextIDToPlayerDelay,
                 HideOverNextIDToPlayerDelay, showOverIsUseShow, HideOverIsUseShow, showStartPosition,
                 showTargetPosition, hidePosition, showStartAngle, showTargetAngle, hideAngle, showStartScale,
                 showTargetScale, hideScale, showStartSize, showTargetSize, hideSize, showStartColor,
                 showTargetColor, hideColor),
          METHODS(Show, Hide, SetShow, SetTarget, SetHide, TweenOver, ShowUIByName, HideUIByName));

engine::Ref<engine::Rect> UITweenBase::GetRectTrandform() const { return Get<engine::Rect>(); }
engine::Ref<engine::Graphic> UITweenBase::GetImage() const { return Get<engine::Graphic>(); }
engine::Ref<engine::SpriteRenderer> UITweenBase::GetSpriteRender() const {
  return Get<engine::SpriteRenderer>();
}

void UITweenBase::OnFirstFrame() {
  if (autoPlay) Show();
  if (autoPlayThisID) ShowUIByName();
}

void UITweenBase::SetShown(bool shown) {
  isShow = shown;
  isHide = !shown;
}

void UITweenBase::PlayShow() {
  SetShown(true);
  Announce("KAVOUIShow", showDelayTime);
  const tween::Tween show = Animate(Pose::Start, Pose::Target, showTime);
  show.Delay(showDelayTime).Loops(showLoopTime, showLoopType);
  useShowAnmation ? show.Ease(showAnimationCurve) : show.Ease(showEase);
}

void UITweenBase::PlayHide(bool fromTarget) {
  SetShown(false);
  Announce("KAVOUIHide", hideDelayTime);
  const tween::Tween hide =
      Animate(fromTarget ? std::optional(Pose::Target) : std::nullopt, Pose::Hidden, hideTime);
  hide.Delay(hideDelayTime).Loops(hideLoopTime, hideLoopType);
  useHideAnmation ? hide.Ease(hideAnimationgCurve) : hide.Ease(hideEase);
}

void UITweenBase::Announce(const char* message, float delay) {
  tween::After(this, delay, [this, message] { object->Send(message); }).Unscaled(ignoreTimeScale);
}

tween::Tween UITweenBase::Animate(std::optional<Pose> from, Pose to, float seconds) {
  const Track track = CurrentTrack();
  if (!track.target) return waitForDestroyTweener = {};
  // The last show or hide gives way, also while it waits out its delay: left to run, it would fight the new
  // one over the property, and the one that ends last would win.
  waitForDestroyTweener.Kill();
  if (from && !isRelated) track.jump(*from);
  isTweening = true;
  waitForDestroyTweener = track.animate(to, seconds).Unscaled(ignoreTimeScale).Relative(isRelated);
  return waitForDestroyTweener.OnComplete(this, [this] { TweenOver(); });
}

void UITweenBase::JumpTo(Pose pose) {
  const Track track = CurrentTrack();
  if (!track.target) return;
  tween::Kill(track.target);
  track.jump(pose);
  isTweening = false;
}

void UITweenBase::TweenOver() {
  isTweening = false;
  if (!useTweenOverCall) return;
  if (isShow) ChainTo(ShowOverNextIDToPlayer, showOverIsUseShow, ShowOverNextIDToPlayerDelay);
  if (isHide) ChainTo(HideOverNextIDToPlayer, HideOverIsUseShow, HideOverNextIDToPlayerDelay);
}

void UITweenBase::ChainTo(const std::string& name, bool show, float delay) {
  if (name.empty()) return;
  if (delay == 0) {
    PlayByName(name, show);
  } else {
    tween::After(this, delay, [this, name, show] { PlayByName(name, show); }).Unscaled(ignoreTimeScale);
  }
}

UITweenBase::Track UITweenBase::CurrentTrack() {
  switch (tweenType) {
    case UITweenType::uiPosition: return PositionTrack();
    case UITweenType::uiScale:
      return PoseTrack(&engine::Object::LocalScale, &engine::Object::SetLocalScale,
                       {&showStartScale, &showTargetScale, &hideScale});
    case UITweenType::uiRotate: return RotationTrack();
    case UITweenType::uiRectTransfrom: return SizeTrack();
    case UITweenType::uiColor: {
      const auto [owner, color] = Tint();
      return owner ? FieldTrack(owner, *color, {&showStartColor, &showTargetColor, &hideColor}) : Track();
    }
    default: return {};
  }
}

UITweenBase::Track UITweenBase::PoseTrack(Vec3 (engine::Object::*get)() const,
                                          void (engine::Object::*set)(Vec3), Values<Vec3> values) {
  return MakeTrack(object, std::bind_front(get, object), std::bind_front(set, object), values);
}

UITweenBase::Track UITweenBase::PositionTrack() {
  const std::array values{&showStartPosition, &showTargetPosition, &hidePosition};
  if (isTransfromPosition)
    return PoseTrack(&engine::Object::LocalPosition, &engine::Object::SetLocalPosition, values);
  return GetRectTrandform() ? PoseTrack(&engine::Object::Offset, &engine::Object::SetOffset, values)
                            : Track();
}

UITweenBase::Track UITweenBase::RotationTrack() {
  const std::array values{&showStartAngle, &showTargetAngle, &hideAngle};
  Track track = PoseTrack(&engine::Object::LocalAngles, &engine::Object::SetLocalAngles, values);
  track.animate = [this, values](Pose pose, float seconds) {
    return tween::Rotate(object, ValueAt(values, pose), seconds);
  };
  return track;
}

UITweenBase::Track UITweenBase::SizeTrack() {
  const auto rect = GetRectTrandform();
  if (!rect) return {};
  return MakeTrack<Vec2>(
      object, [rect] { return rect->size; }, [rect](Vec2 size) { rect->SetSizeDelta(size); },
      {&showStartSize, &showTargetSize, &hideSize});
}

std::pair<engine::Component*, engine::Color*> UITweenBase::Tint() const {
  if (const auto sprite = GetSpriteRender(); sprite && isSprite) return {sprite.Pointer(), &sprite->color};
  if (const auto graphic = GetImage(); graphic && !isSprite) return {graphic.Pointer(), &graphic->color};
  return {};
}

}  // namespace shell
