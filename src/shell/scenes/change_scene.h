#pragma once

#include <string>

#include "engine/render/overlay.h"

namespace shell {

/// Covers the screen on real time, changes the scene behind the cover, and uncovers it again.
class ChangeScene : public engine::Overlay {
 public:
  /// The rate at which each half of a change takes half a second.
  static constexpr float kUsualRate = 2;

  std::shared_ptr<engine::Texture> image;
  float nowalpha = 0;
  float addtime = 5;  ///< change of alpha in a second
  bool isOut = true;  ///< still covering the old scene
  std::string loadName;

  /// False, and nothing happens, while another change runs.
  static bool StartChange(const std::string& scene, float rate = kUsualRate);
  /// The scene that the last change left.
  static const std::string& lastSceneName();

  void Paint(engine::DrawList& list) override { FillScreen(list, image, engine::kWhite.WithAlpha(nowalpha)); }

 private:
  void OnFirstFrame() override { lastTime = engine::Time().real; }
  void OnFrame() override;
  void SwapScenes();

  double lastTime = 0;
};

}  // namespace shell
