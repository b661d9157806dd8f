#include "services/ads/sdk_manager.h"

#include "engine/core/core.h"
#include "shell/util/singletons.h"

namespace services {

COMPONENT(SDKManager, engine::Component);

engine::Ref<SDKManager> SDKManager::Instance() { return shell::TemplateSingleton<SDKManager>("SDKManager"); }

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition, bool) {}

}  // namespace services
