/*
 * Runs one cover through a whole scene change. `StartChange` spawns an object that outlives its
 * scene, `OnFrame` raises its alpha to 1, `SwapScenes` loads the new scene, and the same object
 * then fades out and destroys itself.
 */
#include "shell/scenes/change_scene.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/tween/tween.h"

namespace shell {

COMPONENT(ChangeScene, engine::Component, FIELDS(image, nowalpha, addtime, isOut, loadName));

namespace {

constexpr const char* kChanger = "changer";

struct SceneLeft {
  std::string name;
};

}  // namespace

bool ChangeScene::StartChange(const std::string& scene, float rate) {
  // The object's name is the lock: a changer that is already uncovering still refuses a second
  // request.
  if (engine::FindByName(kChanger)) return false;
  const auto changer = engine::Spawn(kChanger)->Get<ChangeScene>();
  changer->object->KeepAcrossScenes();
  changer->addtime = rate;
  changer->loadName = scene;
  return true;
}

const std::string& ChangeScene::lastSceneName() { return engine::RunState<SceneLeft>().name; }

void ChangeScene::OnFrame() {
  const double now = engine::Time().real;
  // `std::exchange` gives the previous time while storing this one; at rate 2, a frame of 0.1 s
  // moves alpha by 0.2.
  const float step = static_cast<float>(now - std::exchange(lastTime, now)) * addtime;
  nowalpha = engine::Clamp01(nowalpha + (isOut ? step : -step));
  if (!isOut && nowalpha <= 0) object->Destroy();
  if (isOut && nowalpha >= 1) SwapScenes();
}

void ChangeScene::SwapScenes() {
  isOut = false;
  engine::RunState<SceneLeft>().name = engine::SceneName();
  tween::KillAll();
  engine::LoadScene(loadName);
}

}  // namespace shell
