/*
 * Registers SDKComponent with the engine and lists its four ad callbacks as methods.
 */
#include "services/ads/sdk_component.h"

#include "engine/core/core.h"

namespace services {

COMPONENT(SDKComponent, engine::Component,
          METHODS(FreashData, TwPostSucceeded, FBPostSucceeded, OnRewardAdCompleted));

}  // namespace services
