/*
 * Holds one view's constants in four-component vectors and matrices, which std140 packs without
 * gaps, so the struct uploads as it stands.
 */
#pragma once

#include "engine/render/frame_plan.h"

namespace engine::gl {

/// The shaders' `View` uniform block, member for member.
struct ViewBlock {
  struct Lamp {
    Vec4 place, aim, light;
  };

  explicit ViewBlock(const ViewPlan& plan);

  // Reordering members here alone would shift what the shaders read.
  Mat4 toClip;
  Mat4 toShadow{1};
  Vec4 eye, forward, toSun, sunLight, skyLight, groundLight, zenith, horizon, cloud, haze;
  Vec4 shadow{0};
  Vec4 shadowCircle{0};
  Lamp lamps[LampPlan::kMost]{};
  glm::ivec4 lampCount{0};
};

inline Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace engine::gl
