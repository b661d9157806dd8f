/*
 * Enabled renderers share one unordered list, in which each knows its own index and so leaves
 * without a search. Those with a listener on their object are also watched for visibility.
 */
#include "engine/render/renderer.h"

#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {

COMPONENT(Renderer, Component);

bool Renderer::IsInView(float margin) const {
  Extent extent = WorldExtent();
  extent.half += margin;
  return std::ranges::any_of(TheGraphics().cameras, [&](const Camera* camera) {
    return !camera->target && camera->Sees(extent, object->Layer());
  });
}

void Renderer::OnEnabled() {
  Graphics& graphics = TheGraphics();
  listedAt_ = graphics.renderers.size();
  graphics.renderers.push_back(this);
  // Looked up only here, so a listener added later goes unnoticed until the renderer is enabled
  // again.
  if (object->Find<VisibilityListener>()) graphics.watchedRenderers.push_back(this);
}

void Renderer::OnDisabled() {
  Graphics& graphics = TheGraphics();
  // The last one fills the gap and learns its new index; leaving slot 1 of 4 moves slot 3 there.
  graphics.renderers[listedAt_] = graphics.renderers.back();
  graphics.renderers[listedAt_]->listedAt_ = listedAt_;
  graphics.renderers.pop_back();
  std::erase(graphics.watchedRenderers, this);
  NoteVisible(false);
}

void Renderer::NoteVisible(bool visible) {
  if (std::exchange(visible_, visible) == visible) return;
  ForEachListener<VisibilityListener>(
      *object, [&](VisibilityListener& listener) { listener.OnVisibilityChanged(visible); });
}

}  // namespace engine
