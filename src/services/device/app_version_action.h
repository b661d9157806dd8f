#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace services {

/// Runs what a new version of the game has to do once, such as converting a save.
class AppVersionAction : public engine::Component {
 public:
  /// One such step. It is never started twice, even if it fails.
  struct VersionAction {
    std::string versionName;
    std::string versionCode;
    std::function<void()> additionAction;

    static void CheckAndInvoke(const std::vector<VersionAction>& actions);
    void CheckAndInvokeVersionAction() const;
    std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }
  };

 private:
  /// No version has needed a step so far.
  void OnFirstFrame() override { VersionAction::CheckAndInvoke({}); }
};

}  // namespace services
