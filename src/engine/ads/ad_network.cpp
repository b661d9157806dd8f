/*
 * Registers the ad types with the engine and, early in each frame, lets the back end advance
 * before its queued events are delivered.
 */
#include "engine/ads/ad_network.h"

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"

namespace engine {

ENUM(AdSettings::Fill, rewarded, all, none);
RECORD(AdSettings, FIELDS(fill, app_key));
SETTINGS(AdSettings, "ads");
ENUM(BannerPosition, TOP, BOTTOM);
COMPONENT(AdEventDispatcher, Component);

AdNetwork::AdNetwork() {
  EveryFrame(Phase::Arrivals, [this] {
    Advance();
    Deliver();
  });
}

void AdNetwork::Deliver() {
  // The queue is emptied first, so an event posted by a handler waits for the next frame. Events
  // without a dispatcher are dropped.
  for (const AdEvent& event : std::exchange(queue_, {})) {
    if (const Ref<AdEventDispatcher> dispatcher = Remembered<AdEventDispatcher>())
      dispatcher->onEvent.Raise(event);
  }
}

}  // namespace engine
