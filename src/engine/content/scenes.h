#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A scene is the file content/Scenes/<name>.scene.yaml; content/Scenes/order.scenes.yaml gives the indices.
namespace engine {

class Component;

/// A scene being loaded in the background.
struct SceneLoad {
  std::string scene;
  float progress = 0;
  bool held = false;  ///< while set, the load stops at progress 0.9
  bool done = false;
};

enum class SceneMode { Replace, Add };

/// The name of the present scene; empty before the first.
const std::string& SceneName();
int SceneCount();
/// Throws DataError for an index outside the order.
std::string SceneAt(int index);

/// Enters the scene at the frame's end. An unknown name throws DataError.
void LoadScene(std::string_view name, SceneMode mode = SceneMode::Replace);
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name, SceneMode mode = SceneMode::Replace);
/// Runs the action after each scene has been entered, for as long as `owner` lives.
void AfterEachSceneLoad(const Component* owner, std::function<void()> action);

}  // namespace engine
