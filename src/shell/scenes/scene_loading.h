#pragma once

#include <string>
#include <vector>

#include "engine/content/scenes.h"
#include "engine/core/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

class DropDownItem;

/// The scenes that a switcher offers.
class SceneLoadingList : public engine::Component {
 public:
  std::vector<std::string> sceneList;
};

/// The scene switcher of the demo scenes, with the scene helpers that others share.
class SceneLoading : public engine::Component {
 public:
  /// The progress read-out. With one, scenes load in the background.
  engine::Ref<engine::Object> loadingProcessInfoRoot;
  engine::Ref<engine::Text> loadingPercentText;
  engine::Ref<engine::Image> loadingSprite;
  engine::Ref<SceneLoadingList> sceneListPrefa;
  std::vector<engine::Ref<DropDownItem>> changeButton;

  using Load = std::shared_ptr<engine::SceneLoad>;

  static const std::string& GetCurrentSceneName() { return engine::SceneName(); }
  static void LoadLevel(std::string_view name) { engine::LoadScene(name); }
  static void LoadLevel(int index) { LoadLevel(engine::SceneAt(index)); }
  static Load LoadLevelAsync(std::string_view name) { return engine::LoadSceneInBackground(name); }
  static Load LoadLevelAsync(int index) { return LoadLevelAsync(engine::SceneAt(index)); }

  /// A missing target is fine.
  static void SetActive(const engine::Ref<engine::Object>& target, bool active);
  static void SetActive(const engine::Ref<engine::Component>& target, bool active);

  /// An empty name stands for the first scene.
  void LoadScene(const std::string& name);
  void Reload() { LoadScene(GetCurrentSceneName()); }
  void QuitGame();
  void ApplicationLoadLevel(const std::string& name, bool isAsync);
  void ApplicationLoadLevel(int index, bool isAsync);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Enter(const std::string& name, bool isAsync);

  Load loadingAsync;
};

}  // namespace shell
