#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A component that paints over everything, the UI included: a screen fade, a debug label.
class Overlay : public Component {
 public:
  /// In pixels from the lower left; only in frames that are drawn.
  virtual void Paint(DrawList& list) = 0;

 protected:
  /// Stretches a texture, or plain colour for none, over the whole screen.
  static void FillScreen(DrawList& list, const std::shared_ptr<Texture>& texture, Color tint);

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
