/*
 * Enabled overlays stand in one shared list in the order they were enabled, and leave it when
 * disabled.
 */
#include "engine/render/overlay.h"

#include "engine/core/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace engine {

COMPONENT(Overlay, Component);

void Overlay::FillScreen(DrawList& list, const std::shared_ptr<Texture>& texture, Color tint) {
  // A texture 256 high on a screen 1024 high wants scale 4.
  if (texture) texture->WantScale(TheScreen().Size().y / texture->Size().y);
  list.AddBox({texture}, {0, 0}, TheScreen().Size(), tint);
}

void Overlay::OnEnabled() { TheGraphics().overlays.push_back(this); }
void Overlay::OnDisabled() { std::erase(TheGraphics().overlays, this); }

}  // namespace engine
