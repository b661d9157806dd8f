/*
 * Drives the stop between two scenes. `LoadScene` notes the target in run state and starts a
 * change to the loading scene, where `Loading` reads the target back through `loadName`. Its bar
 * then follows either a background load or a countdown that ends in a fade.
 */
#include "shell/scenes/loading.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/fades.h"
#include "shell/time/time_manager.h"

namespace shell {

COMPONENT(Loading, engine::Component, FIELDS(imgFill, isAsync, keepTime, progress, value),
          METHODS(StartLoadScene));
COMPONENT(LoadingAnimate, engine::Component, FIELDS(loading, car));

namespace {

struct NextScene {
  std::string name;
};

}  // namespace

void Loading::LoadScene(const std::string& target, const std::string& loadingScene) {
  // The target is stored only when the change is accepted, so a dropped request cannot redirect
  // the one under way.
  if (ChangeScene::StartChange(loadingScene)) engine::RunState<NextScene>().name = target;
}

const std::string& Loading::loadName() { return engine::RunState<NextScene>().name; }

void Loading::OnFirstFrame() {
  // `keepTime` runs down in scaled time and would stand still if the scene before had left the
  // scale at 0.
  TimeManager::SetScale(1);
  totleTime = keepTime;
  if (isAsync) CallLater("StartLoadScene", 1);
  imgFill->SetFillAmount(0);
}

void Loading::StartLoadScene() { async = engine::LoadSceneInBackground(loadName()); }

void Loading::OnFrame() {
  isAsync ? FollowLoad() : RunDownKeepTime();
  imgFill->SetFillAmount(value);
}

void Loading::FollowLoad() {
  if (!async) return;
  value = async->progress;
  progress = static_cast<int>(value * 100);
}

void Loading::RunDownKeepTime() {
  if (keepTime <= 0) {
    // Reached again on later frames until the scene goes; `FadeEffect` drops the repeats while its
    // fade runs.
    FadeEffect::DoChangeScene(loadName(), 0.5f, 0.2f);
    return;
  }
  keepTime -= engine::Time().step;
  value = 1 - keepTime / totleTime;
}

}  // namespace shell
