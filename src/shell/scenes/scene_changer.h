#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
struct Material;
}

namespace shell {

/// Dresses its scene in the look of the player's chosen map.
class SceneChanger : public engine::Component {
 public:
  std::shared_ptr<engine::Material> road, cliff, two, ground, bottom;

  /// The dressing variant of the map that was applied last.
  static int& index();

  void FreashScene();

 private:
  void OnCreated() override;
};

/// Keeps a label or marker in the world turned towards the main camera.
class SceneFaceCanvas : public engine::Component {
 private:
  void OnFrame() override;
};

}  // namespace shell
