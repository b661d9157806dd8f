/*
 * Runs each listed action once per installation's stored preferences, using a flag keyed by
 * version name and code.
 */
#include "services/device/app_version_action.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"

namespace services {

COMPONENT(AppVersionAction, engine::Component);

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& actions) {
  for (const VersionAction& action : actions) action.CheckAndInvokeVersionAction();
  engine::LogInfo("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
  // Name "1.2" and code "34" give "VersionAction (1.2:34)". Two actions with the same pair share
  // the flag, so only the first in the list runs.
  const std::string key = prefsKey();
  if (engine::Prefs().GetFlag(key)) return engine::LogInfo("{} Has Been Invoke Addition Action", key);
  // Set before the action starts, so even a crash halfway through does not lead to a second
  // attempt.
  engine::Prefs().SetFlag(key, true);
  // A standard exception is logged and the remaining actions still run; anything else thrown
  // leaves CheckAndInvoke early.
  try {
    engine::LogInfo("{} begin Invoke Addition Action", key);
    additionAction();
    engine::LogInfo("{} end Invoke Addition Action", key);
  } catch (const std::exception& error) {
    engine::LogInfo("{} exception Invoke Addition Action : {}", key, error.what());
  }
}

}  // namespace services
