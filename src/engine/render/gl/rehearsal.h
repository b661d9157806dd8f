#pragma once

#include <array>

#include "engine/render/frame_plan.h"

namespace engine::gl {

/// A scene of a few pixels, lit and shadowed under a sky, with the usual kinds of surface and of interface.
/// A software renderer compiles each variant of a program only as it first draws with it, so drawing this
/// while the game starts spares a player's first level that wait.
class Rehearsal {
 public:
  static constexpr glm::ivec2 kSize{8, 8};

  Rehearsal();

  const ViewPlan& View() const { return view_; }
  const ViewPlan& Map() const { return map_; }
  const DrawList& Screen() const { return screen_; }

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Texture> picture_;
  std::array<Material, 4> materials_;  // plain, pictured, glossy, and both
  ViewPlan view_;
  ViewPlan map_;
  DrawList screen_;
};

}  // namespace engine::gl
