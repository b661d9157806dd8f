/*
 * Keeps enabled cameras in the graphics' list, picks the main one among them and builds the view
 * that each draws with. Size and origin come from the target, if there is one, or else from the
 * viewport's share of the screen.
 */
#include "engine/render/camera.h"

#include "engine/core/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace engine {

COMPONENT(Camera, Component,
          FIELDS(fieldOfView, orthographic, halfHeight, nearClip, farClip, layers, layerDistances, viewport,
                 order, background, target, ambientRate));

Ref<Camera> Camera::Main() {
  // Filling the screen counts before order: a full camera of order 0 beats a partial one of order
  // 5.
  const auto rank = [](const Camera* camera) { return std::pair(camera->FillsScreen(), camera->order); };
  Camera* main = nullptr;
  for (Camera* camera : TheGraphics().cameras) {
    // On a tie the later one in the list wins, being drawn on top.
    if (!camera->target && (!main || rank(camera) >= rank(main))) main = camera;
  }
  return main;
}

View Camera::CurrentView() const {
  View view{object->Position(), object->Rotation(), *this};
  if (target) {
    view.size = target->Size();
  } else {
    view.origin = glm::round(Vec2(viewport.x, viewport.y) * TheScreen().Size());
    // At least one pixel each way, however small the share.
    view.size = glm::max(glm::round(Vec2(viewport.z, viewport.w) * TheScreen().Size()), Vec2(1));
  }
  return view;
}

bool Camera::Sees(const Extent& extent, int layer) const {
  // The frustum, the costliest test, comes last.
  return layers.Has(layer) &&
         WithinLayerDistance(layerDistances, layer, extent.DistanceTo(object->Position())) &&
         Frustum(CurrentView().ToClip()).Touches(extent);
}

void Camera::OnEnabled() {
  TheGraphics().cameras.push_back(this);
  wantsPicture_ = true;
}

void Camera::OnDisabled() { std::erase(TheGraphics().cameras, this); }

bool WithinLayerDistance(const std::vector<float>& layerDistances, int layer, float distance) {
  // Layers past the end of the list have no limit of their own.
  return layer >= std::ssize(layerDistances) || layerDistances[layer] <= 0 ||
         distance <= layerDistances[layer];
}

}  // namespace engine
