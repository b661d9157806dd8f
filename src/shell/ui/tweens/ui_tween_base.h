#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Rect;
class SpriteRenderer;
}  // namespace engine

namespace shell {

/// What a UI tween animates. The last three are the panel framework's alone.
enum class UITweenType {
  uiPosition,
  uiScale,
  uiRotate,
  uiRectTransfrom,
  uiColor,
  CanvasGroupAlpha,
  FillAmount,
  uiColorGradient,
};

/// The configuration and state that both UI tweens have. A show runs from the start value to the target
/// value, and a hide from there to the hide value.
struct UITweenSettings {
  UITweenType tweenType = UITweenType::uiPosition;
  std::string tweenName;  ///< shared by all tweens that play together

  float showTime = 0.5f, hideTime = 0.5f;  ///< seconds for one loop
  float showDelayTime = 0, hideDelayTime = 0;
  tween::Ease showEase = tween::Ease::Linear, hideEase = tween::Ease::Linear;
  bool useShowAnmation = false, useHideAnmation = false;  ///< ease by the curve instead
  engine::Curve showAnimationCurve, hideAnimationgCurve;
  bool ignoreTimeScale = true;
  int showLoopTime = 1, hideLoopTime = 1;  ///< -1 is endless
  tween::LoopType showLoopType = tween::LoopType::Restart, hideLoopType = tween::LoopType::Restart;

  bool autoPlay = false;             ///< show on the first frame
  bool autoPlayThisID = false;       ///< show all tweens of this name on the first frame
  bool isRelated = false;            ///< the target and hide values are offsets from where it stands
  bool isTransfromPosition = false;  ///< move the local position, not the anchored one
  bool isSprite = false;             ///< colour the sprite renderer, not the UI graphic

  bool isTweening = false;
  bool isShow = false, isHide = false;  ///< the state last asked for

  bool useTweenOverCall = false;  ///< play the tweens of another name on completion
  std::string ShowOverNextIDToPlayer, HideOverNextIDToPlayer;
  float ShowOverNextIDToPlayerDelay = 0, HideOverNextIDToPlayerDelay = 0;
  bool showOverIsUseShow = true, HideOverIsUseShow = true;  ///< otherwise they are hidden

  engine::Vec3 showStartPosition{0}, showTargetPosition{0}, hidePosition{0};
  engine::Vec3 showStartAngle{0}, showTargetAngle{0}, hideAngle{0};
  engine::Vec3 showStartScale{0}, showTargetScale{0}, hideScale{0};
  engine::Vec2 showStartSize{0}, showTargetSize{0}, hideSize{0};
  engine::Color showStartColor = engine::kClear, showTargetColor = engine::kClear, hideColor = engine::kClear;
};

/// Plays one property of its object between three values. A show or a hide stops the one that this component
/// started before it, so the state last asked for is the one that the property ends in.
class UITweenBase : public engine::Component, public UITweenSettings {
 public:
  using UITweenType = shell::UITweenType;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// These three jump to the start, target and hide value.
  virtual void SetShow() = 0;
  virtual void SetTarget() = 0;
  virtual void SetHide() = 0;
  /// The completion of a show or a hide.
  virtual void TweenOver();

  void ShowUIByName() { PlayByName(tweenName, true); }
  void HideUIByName() { PlayByName(tweenName, false); }

  engine::Ref<engine::Rect> GetRectTrandform() const;
  engine::Ref<engine::Graphic> GetImage() const;
  engine::Ref<engine::SpriteRenderer> GetSpriteRender() const;

 protected:
  enum class Pose { Start, Target, Hidden };

  /// The animated property with its three values. Without a target, the object lacks the property.
  struct Track {
    tween::Target target;
    std::function<void(Pose)> jump;
    std::function<void(Pose)> capture;
    std::function<tween::Tween(Pose, float seconds)> animate;
  };

  /// The fields that hold the start, target and hide value.
  template <class T>
  using Values = std::array<T*, 3>;
  template <class T>
  static T& ValueAt(const Values<T>& values, Pose pose) {
    return *values.at(static_cast<std::size_t>(pose));
  }

  template <class T, class Getter, class Setter>
  static Track MakeTrack(tween::Target target, Getter get, Setter set, Values<T> values) {
    return {
        .target = target,
        .jump = [=](Pose pose) { set(ValueAt(values, pose)); },
        .capture = [=](Pose pose) { ValueAt(values, pose) = get(); },
        .animate =
            [=](Pose pose, float seconds) {
              return tween::Value(target, get, set, ValueAt(values, pose), seconds);
            },
    };
  }
  template <class T>
  static Track FieldTrack(tween::Target target, T& field, Values<T> values) {
    return MakeTrack(
        std::move(target), [&field] { return field; }, [&field](const T& value) { field = value; }, values);
  }

  virtual Track CurrentTrack();
  /// The colour of the sprite renderer or the UI graphic, with that component; both null without it.
  std::pair<engine::Component*, engine::Color*> Tint() const;

  void SetShown(bool shown);
  void PlayShow();
  void PlayHide(bool fromTarget);
  void JumpTo(Pose pose);

  void OnCreated() override { isTweening = false; }

 private:
  virtual void PlayByName(const std::string& name, bool show) = 0;

  void OnFirstFrame() override;
  void OnDestroyed() override { waitForDestroyTweener.Kill(); }

  Track PoseTrack(engine::Vec3 (engine::Object::*get)() const, void (engine::Object::*set)(engine::Vec3),
                  Values<engine::Vec3> values);
  Track PositionTrack();
  Track RotationTrack();
  Track SizeTrack();
  void Announce(const char* message, float delay);
  tween::Tween Animate(std::optional<Pose> from, Pose to, float seconds);
  void ChainTo(const std::string& name, bool show, float delay);

  tween::Tween waitForDestroyTweener;  ///< the last show or hide, which a new one stops
};

}  // namespace shell
