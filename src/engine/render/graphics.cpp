/*
 * Holds the run's shared drawing state and, in the layout phase of every frame, tells the running
 * watched renderers whether they are in view.
 */
#include "engine/render/graphics.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/stock_pictures.h"

namespace engine {

Graphics::Graphics()
    : plainMaterial(),
      softDisc(std::make_shared<Texture>(SoftDisc(0))),
      solidDisc(std::make_shared<Texture>(SoftDisc(0.85f))) {
  EveryFrame(Phase::Layout, [this] { ReportVisibility(); });
}

void Graphics::ReportVisibility() {
  // Walks a copy, so that a listener which changes the list cannot break the loop.
  for (const Ref<Renderer>& renderer :
       std::vector<Ref<Renderer>>(watchedRenderers.begin(), watchedRenderers.end())) {
    if (renderer && renderer->IsRunning()) renderer->NoteVisible(renderer->IsInView());
  }
}

Graphics& TheGraphics() { return RunState<Graphics>(); }

}  // namespace engine
