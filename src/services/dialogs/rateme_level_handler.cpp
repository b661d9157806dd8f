#include "services/dialogs/rateme_level_handler.h"

#include "engine/core/core.h"

namespace services {

COMPONENT(RatemeLevelHandler, engine::Component);

void RatemeLevelHandler::CompleteLevel(const std::string&, const std::function<void()>& callBack) {
  callBack();
}

}  // namespace services
