#pragma once

namespace tween {

/// How a tween spreads its change over its time. After Linear, each family comes as In, Out, InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The share of the change made at `time` (0 to 1): exactly 0 and 1 at the ends, and it may overshoot.
float Evaluate(Ease ease, float time);

}  // namespace tween
