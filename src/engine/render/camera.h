#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/render/view.h"

namespace engine {

class Texture;

/// Looks along its object's forward axis. Its `Lens` fields say how.
class Camera : public Component, public Lens {
 public:
  LayerMask layers = LayerMask::All();
  /// By layer: how far away its objects are still drawn. 0, or no entry, is the far clip plane.
  std::vector<float> layerDistances;
  Vec4 viewport{0, 0, 1, 1};        // x, y, width and height, as shares of the screen from the lower left
  int order = 0;                    // a higher one is drawn over a lower one
  std::optional<Color> background;  // in place of the sky and the fog
  /// When set, the camera stays off the screen and takes one picture into this each time it is enabled.
  std::shared_ptr<Texture> target;
  /// For a menu over a world that moves only by itself: how many pictures a second are enough while the
  /// player leaves the screen alone. A touch, a key and a new camera bring back the display's pace for a
  /// moment. 0 draws as often as the picture changes.
  float ambientRate = 0;

  /// The camera that the player looks through: the top one of those that fill the screen. May be empty.
  static Ref<Camera> Main();

  View CurrentView() const;
  /// Pixels from the lower left, and the depth before the camera, which is negative behind it.
  Vec3 WorldToScreen(Vec3 world) const { return CurrentView().WorldToScreen(world); }
  Vec3 ScreenToWorld(Vec3 screen) const { return CurrentView().ScreenToWorld(screen); }
  bool Sees(const Extent& extent, int layer) const;
  bool FillsScreen() const { return !target && viewport == Vec4(0, 0, 1, 1); }

  /// True once after each enabling of a camera with a target.
  bool TakePictureRequest() { return target && std::exchange(wantsPicture_, false); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool wantsPicture_ = false;
};

/// Whether a camera's `layerDistances` let an object be drawn.
bool WithinLayerDistance(const std::vector<float>& layerDistances, int layer, float distance);

}  // namespace engine
