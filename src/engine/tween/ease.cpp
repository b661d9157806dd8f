/*
 * Turns a time into a share of the change by splitting each easing value into a family and a form.
 * The table holds the ease-in functions, and Evaluate mirrors them to get the out and in-out
 * forms. It also answers the ends itself, so the functions see inputs from 0 to 1 only, as the
 * root in Circ needs.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/reflect.h"

namespace tween {
namespace {

using engine::kPi;

constexpr float kBackOvershoot = 1.70158f;  // 10% beyond the end

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

template <int kExponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(kExponent));
}

// At t = 1 the sine's angle is minus a quarter turn, so the swing arrives at 1 whatever the
// period.
float Elastic(float t, float period) { return -Expo(t) * std::sin((t - 1 - period / 4) * 2 * kPi / period); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
  // Runs from 2.75 at t = 0 down to 0 at t = 1. Neighbouring arcs are both 0 where they meet, at
  // 1, 2 and 2.5, so the curve has no jumps.
  const float fall = (1 - t) * 2.75f;
  const auto arc = [fall](float peak, float height) { return height - (fall - peak) * (fall - peak); };
  if (fall < 1) return arc(0, 1);
  if (fall < 2) return arc(1.5f, 1.f / 4);
  if (fall < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}

/// A family's ease-in; its other two forms are mirror images of it.
struct Family {
  float (*in)(float);
  float (*half)(float) = in;  ///< Each half of the in-out form.
};

// Evaluate finds a family by position, so the order must follow that of Ease. Elastic and Back
// bring their own half, with a longer period and a larger overshoot.
constexpr std::array<Family, 10> kFamilies = {{
    {Sine},
    {Power<2>},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {Expo},
    {Circ},
    {[](float t) { return Elastic(t, 0.3f); }, [](float t) { return Elastic(t, 0.45f); }},
    {[](float t) { return Back(t, kBackOvershoot); },
     [](float t) { return Back(t, kBackOvershoot * 1.525f); }},
    {Bounce},
}};

enum class Form { In, Out, InOut };

}  // namespace

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
     OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
     InOutBounce);

float Evaluate(Ease ease, float time) {
  // The formulas can't be left to give the ends: Expo is about 0.001 at 0.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  // InOutQuad has the value 6, so its index is 5: 5 / 3 = 1 picks Power<2>, and 5 % 3 = 2 picks
  // InOut.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const Family& family = kFamilies.at(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return family.in(time);
  if (form == Form::Out) return 1 - family.in(1 - time);
  // For InOutQuad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
  return time < 0.5f ? family.half(2 * time) / 2 : 1 - family.half(2 - 2 * time) / 2;
}

}  // namespace tween
