/*
 * Makes lights and skies known to reflection, and keeps them in the shared lists only while
 * enabled. Adding at the end keeps each list in order of enabling, so the last entry is the
 * newest.
 */
#include "engine/render/light.h"

#include "engine/core/reflect.h"
#include "engine/render/graphics.h"

namespace engine {

ENUM(LightKind, Sun, Spot, Bulb);
COMPONENT(Light, Component, FIELDS(kind, color, intensity, range, cone, shadowStrength, shadowDistance));
COMPONENT(Sky, Component, FIELDS(zenith, horizon, clouds, skyLight, groundLight, fogStart, fogEnd));

void Light::OnEnabled() { TheGraphics().lights.push_back(this); }
void Light::OnDisabled() { std::erase(TheGraphics().lights, this); }

void Sky::OnEnabled() { TheGraphics().skies.push_back(this); }
void Sky::OnDisabled() { std::erase(TheGraphics().skies, this); }

}  // namespace engine
