#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Image;
struct SceneLoad;
}  // namespace engine

namespace shell {

/// The loading scene: loads the next scene behind a progress bar.
class Loading : public engine::Component {
 public:
  engine::Ref<engine::Image> imgFill;
  bool isAsync = true;  ///< otherwise the bar runs for `keepTime`, and a fade leads on
  float keepTime = 0;
  int progress = 0;  ///< of the background load, in percent
  float value = 0;   ///< the bar's fill

  /// Goes to `target` by way of the loading scene. Dropped while another change runs.
  static void LoadScene(const std::string& target, const std::string& loadingScene = "Loading");
  /// The scene to load next.
  static const std::string& loadName();

  void StartLoadScene();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void FollowLoad();
  void RunDownKeepTime();

  std::shared_ptr<engine::SceneLoad> async;
  float totleTime = 0;
};

/// Names the animated pieces of the loading scene.
class LoadingAnimate : public engine::Component {
 public:
  engine::Ref<engine::Object> loading, car;
};

}  // namespace shell
