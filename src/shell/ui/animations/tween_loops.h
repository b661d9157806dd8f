#pragma once

#include <string>

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace shell {

/// The base of the small animations that run one tween on unscaled time, from their first frame on.
class TweenLoop : public engine::Component {
 public:
  float delay = 0;
  float duration = 1;
  tween::Ease easeType = tween::Ease::Linear;
  int loopCount = tween::kForever;
  tween::LoopType loopType = tween::LoopType::Restart;

  void StartTween();
  void EndTween() { running_.Kill(); }

 private:
  /// Puts the property at its start value and tweens it to its end value.
  virtual tween::Tween Begin() = 0;
  void OnFirstFrame() override { StartTween(); }
  void OnDestroyed() override { EndTween(); }

  tween::Tween running_;
};

/// A loop of some part of an object's pose. Starting it ends the object's other tweens.
class PoseLoop : public TweenLoop {
 public:
  engine::Ref<engine::Object> item;
  engine::Vec3 startValue, endValue;
};

class AnchorPositionAnimation : public PoseLoop {
  tween::Tween Begin() override;
};

class ScaleAnimation : public PoseLoop {
  tween::Tween Begin() override;
};

class RotationAnimation : public PoseLoop {
 public:
  tween::RotateMode rotateMode = tween::RotateMode::Shortest;

 private:
  tween::Tween Begin() override;
};

/// A loop of a number, which a derived class shows.
class NumberLoop : public TweenLoop {
 public:
  float startValue = 0, endValue = 0;

 private:
  virtual void Show(float value) = 0;
  tween::Tween Begin() override;
};

/// Runs a graphic's colour along a gradient.
class ColorAnimation : public NumberLoop {
 public:
  engine::Ref<engine::Graphic> item;
  float currentValue = 0;
  engine::Gradient colorGradient;

 private:
  void Show(float value) override { item->color = colorGradient.Evaluate(currentValue = value); }
};

/// Types a text out.
class TextAnimation : public NumberLoop {
 public:
  engine::Ref<engine::Text> item;
  std::string tipInfo;
  float currentLength = 0;

 private:
  void Show(float value) override;
};

}  // namespace shell
