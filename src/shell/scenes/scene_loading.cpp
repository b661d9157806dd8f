/*
 * Switches scenes by name or index and shows how far a load has come. `OnFirstFrame` fills the
 * drop-downs and ties them to `LoadScene`, which picks one of the `ApplicationLoadLevel`
 * overloads; both end in `Enter`. `Enter` leaves the handle of a background load in
 * `loadingAsync`, and `OnFrame` reads it for the display.
 */
#include "shell/scenes/scene_loading.h"

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/ui/drop_down_item.h"
#include "shell/ui/state_buttons.h"

namespace shell {

COMPONENT(SceneLoadingList, engine::Component, FIELDS(sceneList));
COMPONENT(SceneLoading, engine::Component,
          FIELDS(loadingProcessInfoRoot, loadingPercentText, loadingSprite, sceneListPrefa, changeButton),
          METHODS(LoadScene, Reload, QuitGame));

void SceneLoading::SetActive(const engine::Ref<engine::Object>& target, bool active) {
  SetActiveIfSet(target, active);
}

void SceneLoading::SetActive(const engine::Ref<engine::Component>& target, bool active) {
  if (target) target->object->SetActive(active);
}

void SceneLoading::OnFirstFrame() {
  if (loadingSprite) loadingSprite->SetFillAmount(0);
  if (!sceneListPrefa) return;
  for (const auto& dropDown : changeButton) {
    // The listener is attached after `Init`, so setting the initial choice cannot start a load.
    dropDown->Init(sceneListPrefa->sceneList, GetCurrentSceneName());
    dropDown->ValueChangeEvent.Listen(this, [this](const auto& changed) { LoadScene(changed->Value()); });
  }
}

void SceneLoading::OnFrame() {
  if (!loadingProcessInfoRoot) return;
  const float progress = loadingAsync ? loadingAsync->progress : 0;
  if (loadingSprite) loadingSprite->SetFillAmount(progress);
  // A progress of 0.256 reads "25.60%"; with no load the text is emptied.
  if (loadingPercentText)
    loadingPercentText->text = loadingAsync ? fmt::format("{:.2f}%", progress * 100) : "";
  loadingProcessInfoRoot->SetActive(loadingAsync != nullptr);
}

void SceneLoading::LoadScene(const std::string& name) {
  // The read-out decides the mode: without one, the scene is loaded directly and `OnFrame` has
  // nothing to show.
  const bool isAsync = static_cast<bool>(loadingProcessInfoRoot);
  name.empty() ? ApplicationLoadLevel(0, isAsync) : ApplicationLoadLevel(name, isAsync);
}

void SceneLoading::QuitGame() { engine::RequestQuit(); }

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
  engine::LogError("ApplicationLoadLevel -> name:{} -> isAsync:{}-> Time {}", name, engine::ToText(isAsync),
                   static_cast<float>(engine::Time().real));
  Enter(name, isAsync);
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
  engine::LogError("ApplicationLoadLevel -> index{} -> isAsync{} Time {}", index, engine::ToText(isAsync),
                   static_cast<float>(engine::Time().real));
  Enter(engine::SceneAt(index), isAsync);
}

void SceneLoading::Enter(const std::string& name, bool isAsync) {
  // Also clears the handle of an earlier background load when this one is direct, so the read-out
  // does not go on following it.
  loadingAsync = isAsync ? LoadLevelAsync(name) : nullptr;
  if (!isAsync) {
    LoadLevel(name);
    return;
  }
  loadingAsync->held = true;
  // The lambda keeps its own copy of the handle, so it releases this load even if `loadingAsync`
  // has been replaced within the second.
  tween::After(this, 1, [load = loadingAsync] { load->held = false; });
}

}  // namespace shell
