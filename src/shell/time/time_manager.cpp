/*
 * Keeps the engine's time scale at the wanted value, or at 0 while the freeze list has entries.
 * The static calls go to a single manager and change the wanted value or the list; its `OnFrame`
 * carries the outcome to the engine and overrides a scale written elsewhere. `TimeFreezer` enters
 * and removes its own object as it is enabled and disabled.
 */
#include "shell/time/time_manager.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "shell/util/singletons.h"

namespace shell {

using engine::Object;
using engine::Ref;

COMPONENT(TimeManager, engine::Component);
COMPONENT(TimeFreezer, engine::Component, FIELDS(alwaysFreeze, alwaysUnFreeze, freezeTimeSceneKeywords),
          METHODS(FreezeTime, UnFreezeTime));

Ref<TimeManager> TimeManager::GetInstance() {
  const Ref<TimeManager> found = FindSingleton<TimeManager>();
  return found ? found : NamedSingleton<TimeManager>("TimeManager");
}

float TimeManager::scale() { return Instance()->lockTimeFreezeItems.empty() ? Instance()->preTimeScale : 0; }

void TimeManager::SetScale(float wanted) {
  Instance()->preTimeScale = wanted;
  // Under a freeze the value is only remembered; `OnFrame` applies it once the list is empty.
  if (Instance()->lockTimeFreezeItems.empty()) engine::Time().scale = wanted;
}

void TimeManager::FreezeTime(const Ref<Object>& holder) { Instance()->AddLockTimeFreezeItem(holder); }

void TimeManager::UnFreezeTime(const Ref<Object>& holder) {
  // Does not go through `Instance`, which would create a manager just to remove nothing from it.
  if (UnSafeInstance()) UnSafeInstance()->RemoveLockTimeFreezeItem(holder);
}

void TimeManager::AddLockTimeFreezeItem(const Ref<Object>& holder) {
  // A holder is listed once however often it freezes, so one unfreeze releases it.
  engine::AddOnce(lockTimeFreezeItems, holder);
}

void TimeManager::RemoveLockTimeFreezeItem(const Ref<Object>& holder) {
  std::erase(lockTimeFreezeItems, holder);
}

void TimeManager::Init() {
  // Runs once; the wanted scale starts from whatever the engine has at that moment.
  if (std::exchange(initialised, true)) return;
  preTimeScale = engine::Time().scale;
  object->name = "TimeManager";
}

void TimeManager::OnCreated() {
  willDestroy = !ClaimPersistentSingleton(this);
  // A duplicate skips `Init` and, in `OnFrame`, leaves the scale alone, so two managers never
  // compete.
  if (!willDestroy) Init();
}

void TimeManager::OnFrame() {
  if (willDestroy) return;
  if (!lockTimeFreezeItems.empty()) {
    engine::Time().scale = 0;
    // Drops holders that were destroyed without releasing. If none remain, the next frame restores
    // the scale.
    std::erase(lockTimeFreezeItems, nullptr);
  } else if (engine::Time().scale != preTimeScale) {
    engine::Time().scale = preTimeScale;
    engine::LogInfo("Fix TimeSale :{}", preTimeScale);
  }
}

bool TimeFreezer::CheckSceneKeywords() const {
  return std::ranges::any_of(freezeTimeSceneKeywords, [](const std::string& keyword) {
    // Case is ignored: the keyword "boss" matches a scene named "Level_Boss".
    return engine::Contains(engine::ToUpper(engine::SceneName()), engine::ToUpper(keyword));
  });
}

void TimeFreezer::OnEnabled() {
  if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::OnDisabled() {
  if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

}  // namespace shell
