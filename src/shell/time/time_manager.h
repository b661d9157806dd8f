#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace shell {

/// Owns the time scale: the wanted one, or 0 while any object holds a freeze.
class TimeManager : public engine::Component {
 public:
  static engine::Ref<TimeManager> GetInstance();
  static engine::Ref<TimeManager> Instance() { return GetInstance(); }
  /// Empty when there is no manager yet.
  static engine::Ref<TimeManager> UnSafeInstance() { return engine::Remembered<TimeManager>(); }

  /// 0 from the moment of a freeze, which reaches the engine with the manager's next frame.
  static float scale();
  /// Under a freeze, the value waits for the last holder to go.
  static void SetScale(float wanted);
  static bool IsTimeFreeze() { return scale() <= 0.001f; }
  /// The frame's game time, or its unscaled time while the game stands: for motion that outlasts a pause.
  static float UiStep() { return scale() != 0 ? engine::Time().step : engine::Time().unscaledStep; }

  static void FreezeTime(const engine::Ref<engine::Object>& holder);
  static void UnFreezeTime(const engine::Ref<engine::Object>& holder);

  void AddLockTimeFreezeItem(const engine::Ref<engine::Object>& holder);
  void RemoveLockTimeFreezeItem(const engine::Ref<engine::Object>& holder);
  int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
  bool WillBeDestroyed() const { return willDestroy; }
  virtual void Init();

 private:
  void OnCreated() override;
  void OnFrame() override;

  float preTimeScale = 1;  ///< the wanted scale
  std::vector<engine::Ref<engine::Object>> lockTimeFreezeItems;
  bool initialised = false;
  bool willDestroy = false;  ///< a duplicate
};

/// Holds a freeze while it is enabled: always, or in scenes whose name contains one of its keywords.
class TimeFreezer : public engine::Component {
 public:
  bool alwaysFreeze = false;
  bool alwaysUnFreeze = false;  ///< without it, a hold of `alwaysFreeze` lasts until the object is destroyed
  std::vector<std::string> freezeTimeSceneKeywords;

  void FreezeTime() { FreezeTime(object); }
  void FreezeTime(const engine::Ref<engine::Object>& holder) { TimeManager::FreezeTime(holder); }
  void UnFreezeTime() { UnFreezeTime(object); }
  void UnFreezeTime(const engine::Ref<engine::Object>& holder) { TimeManager::UnFreezeTime(holder); }
  bool CheckSceneKeywords() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace shell
