#include "engine/ui/pointer_ray.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

PointerRay::PointerRay(const Canvas* root, Vec2 screenPoint) : origin_(screenPoint, 0) {
  const Ref<Camera> viewer = root ? root->ViewingCamera() : nullptr;
  if (!viewer) return;
  const View view = viewer->CurrentView();
  origin_ = view.ScreenToWorld({screenPoint, 0});
  direction_ = view.ScreenToWorld({screenPoint, 10}) - origin_;
  startsAtEye_ = true;
}

std::optional<Vec2> PointerRay::PointOn(const Object& object) const {
  // Solves origin + t * direction = pivot + x * right + y * up. The object's z scale plays no part.
  const Mat4& toWorld = object.Matrix();
  const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -direction_};
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (origin_ - Vec3(toWorld[3]));
  if (startsAtEye_ && solution.z < 0) return std::nullopt;
  return Vec2(solution);
}

}  // namespace engine
