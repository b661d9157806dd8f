#pragma once

#include "engine/core/component.h"
#include "engine/render/atmosphere.h"

namespace engine {

enum class LightKind { Sun, Spot, Bulb };

/// Shines along its object's forward axis. A view takes the sun enabled last and the four nearest lamps.
class Light : public Component {
 public:
  static constexpr Color kSunshine{1, 0.95f, 0.84f, 1};

  LightKind kind = LightKind::Sun;
  Color color = kSunshine;
  float intensity = 1;
  float range = 30;           // of a lamp
  float cone = 60;            // of a spot: degrees from edge to edge
  float shadowStrength = 1;   // of the sun; 0 casts none
  float shadowDistance = 85;  // of the sun: how far before the camera shadows reach. Nearer is sharper

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Sets the scene's `Atmosphere`. The one enabled last holds; without any it is a fair day.
class Sky : public Component, public Atmosphere {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
