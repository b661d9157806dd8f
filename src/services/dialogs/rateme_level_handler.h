#pragma once

#include <functional>
#include <string>

#include "shell/util/singletons.h"

namespace services {

/// Decides when the player is asked for a rating.
class RatemeLevelHandler : public engine::Component {
 public:
  static engine::Ref<RatemeLevelHandler> GetInstance() {
    return shell::TemplateSingleton<RatemeLevelHandler>("RatemeLevelHandler");
  }
  void CompleteLevel(const std::string& levelId, const std::function<void()>& callBack);
};

}  // namespace services
