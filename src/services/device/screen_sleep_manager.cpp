/*
 * Switches the device between staying awake and its own sleep setting as the app starts, pauses,
 * changes focus or quits. Pause and focus events lead to the same two setters, so the latest event
 * decides. Each setter obeys its own flag and does nothing when that flag is off.
 */
#include "services/device/screen_sleep_manager.h"

#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "shell/util/singletons.h"

namespace services {

COMPONENT(ScreenSleepManager, engine::Component,
          FIELDS(disableScreenSleepWhenFocuson, enableScreenSlepWhenQuit),
          METHODS(SetScreenNeverSleep, SetScreenSleepWithSystemSetting));

namespace {

constexpr int kNeverSleep = -1;
constexpr int kSystemSetting = -2;

// Reads the state back from the device, so the log shows what took effect even when a flag blocked
// the change.
int SleepTimeout() { return engine::TheDevice().IsScreenKeptAwake() ? kNeverSleep : kSystemSetting; }

}  // namespace

void ScreenSleepManager::SetScreenNeverSleep() const {
  if (disableScreenSleepWhenFocuson) engine::TheDevice().KeepScreenAwake(true);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() const {
  if (enableScreenSlepWhenQuit) engine::TheDevice().KeepScreenAwake(false);
}

void ScreenSleepManager::OnFirstFrame() {
  object->SetParent({});  // or its whole branch of the scene would be kept
  // A component that fails to claim the singleton leaves the screen setting alone here.
  if (shell::ClaimPersistentSingleton(this)) SetScreenNeverSleep();
}

void ScreenSleepManager::OnAppPause(bool paused) {
  paused ? SetScreenSleepWithSystemSetting() : SetScreenNeverSleep();
  engine::LogInfo("Paused: {}, sleep time-out: {}", engine::ToText(paused), SleepTimeout());
}

void ScreenSleepManager::OnAppFocus(bool focused) {
  focused ? SetScreenNeverSleep() : SetScreenSleepWithSystemSetting();
  engine::LogInfo("Focused: {}, sleep time-out: {}", engine::ToText(focused), SleepTimeout());
}

void ScreenSleepManager::OnAppQuit() {
  SetScreenSleepWithSystemSetting();
  engine::LogInfo("Quitting, sleep time-out: {}", SleepTimeout());
}

}  // namespace services
