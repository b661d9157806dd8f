/*
 * Turns a view's plan into the constants that the shaders read, working out reciprocals and
 * cosines once here instead of at each vertex or pixel.
 */
#include "engine/render/gl/view_block.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

Vec4 Linear(Color color) { return Channels(color) * Channels(color); }

ViewBlock::Lamp Packed(const LampPlan& lamp) {
  const bool allRound = lamp.cone >= 360;
  // No cosine falls below -1, so -2 puts every direction inside an all-round lamp. A cone of 60
  // degrees has its edge at 0.866 and a rim 0.094 wide.
  const float edge = allRound ? -2 : std::cos(glm::radians(lamp.cone / 2));
  const float rim = allRound ? 1 : std::max((1 - edge) * 0.7f, 1e-4f);
  return {{lamp.place, 1 / (lamp.range * lamp.range)}, {lamp.aim, edge}, {lamp.light, 1 / rim}};
}

}  // namespace

ViewBlock::ViewBlock(const ViewPlan& plan)
    : toClip(plan.view.ToClip()),
      eye(plan.view.eye, 1),
      forward(plan.view.Forward(), 0),
      toSun(plan.sun.towards, 0),
      sunLight(plan.sun.light, 0),
      skyLight(Linear(plan.atmosphere.skyLight)),
      groundLight(Linear(plan.atmosphere.groundLight)),
      zenith(Channels(plan.atmosphere.zenith)),
      horizon(Channels(plan.atmosphere.horizon)),
      cloud(Channels(plan.atmosphere.clouds)) {
  const float fogDepth = std::max(plan.atmosphere.fogEnd - plan.atmosphere.fogStart, 0.01f);
  // A reciprocal of 0 makes every fog depth 0, so a view with its own background has no fog.
  haze = {plan.atmosphere.fogStart, plan.background ? 0 : 1 / fogDepth, plan.cloudDrift, 0};
  if (plan.shadow) {
    toShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * plan.shadow->toClip;
    shadow = {0, plan.shadow->texelSize, plan.sun.shadowStrength, 0};
    shadowCircle = {plan.shadow->circleMiddle, plan.shadow->circleScale, 0};
  }
  // Lamps past the limit are dropped, in the plan's order.
  lampCount.x = static_cast<int>(std::min(plan.lamps.size(), LampPlan::kMost));
  std::transform(plan.lamps.begin(), plan.lamps.begin() + lampCount.x, lamps, Packed);
}

}  // namespace engine::gl
