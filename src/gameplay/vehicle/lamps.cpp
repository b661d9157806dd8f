/*
 * Runs the lamps of vehicles and scenes, each component on its own. BackLight follows the input in
 * every frame, WarningLight blinks through a routine, and AlarmLamp and LightChange start endless
 * tweens once and leave them running. LightButton is the one that keeps its state in the
 * preferences.
 */
#include "gameplay/vehicle/lamps.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"

namespace gameplay {

using engine::Color;

COMPONENT(BackLight, engine::Component, FIELDS(targetCar, isRight));
COMPONENT(WarningLight, engine::Component, FIELDS(isWarningOn, warningLights));
COMPONENT(AlarmLamp, engine::Component, FIELDS(light));
COMPONENT(LightChange, engine::Component);
COMPONENT(LightButton, engine::Component, FIELDS(freash, isOpen, light), METHODS(Init, Click));
COMPONENT(LampCull, engine::Component, FIELDS(light));

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr std::string_view kLightKey = "OpenLight";

}  // namespace

void BackLight::OnFirstFrame() {
  // A car that is already set wins over the one at the root. If neither exists, OnFrame treats the
  // lamp as belonging to a controllable car.
  if (!targetCar) targetCar = object->Root()->Get<engine::CarController>();
  sprender = Get<engine::SpriteRenderer>();
  sprender->color.a = 0;
}

void BackLight::OnFrame() {
  const engine::AxisRegistry& axes = engine::Input().screenAxes;
  // The sign mirrors the steering for the left lamp: -0.5 times -1 is 0.5, which lights it, while
  // the right lamp stays dark. Without throttle neither counts as turning.
  const bool turning = axes.Value("Vertical") != 0 && axes.Value("Horizontal") * (isRight ? 1.f : -1.f) > 0;
  const bool lit = (!targetCar || targetCar->canControl) && (axes.Held("Jump") || turning);
  // Covers a share of the remaining gap, a tenth at a step of 0.02 s, so the fade starts fast and
  // ends softly.
  sprender->color.a = engine::Lerp(sprender->color.a, lit ? 1.f : 0.f, 5 * engine::Time().step);
}

void WarningLight::OnFirstFrame() {
  Get<engine::Button>()->onClick.Listen(this, [this] { Switch(); });
}

void WarningLight::Switch() {
  engine::LogInfo("click{}", engine::ToText(isWarningOn));
  isWarningOn = !isWarningOn;
  // The old routine ends before the images go dark, so two blinks never overlap and switching off
  // leaves none lit.
  StopRoutines();
  for (const auto& image : warningLights) image->SetEnabled(false);
  if (isWarningOn) Run(Blink());
}

engine::Routine WarningLight::Blink() {
  for (size_t step = 0;; ++step) {
    // With three images, step 4 lights number 1. An empty list skips this loop, so the remainder
    // by zero is never evaluated.
    for (size_t i = 0; i < warningLights.size(); ++i)
      warningLights[i]->SetEnabled(i == step % warningLights.size());
    co_await engine::GameSeconds(0.5f);
  }
}

void AlarmLamp::OnFirstFrame() {
  tween::Field(light, light->color, kRed, 0.3f)
      .Ease(tween::Ease::InOutSine)
      .Loops(tween::kForever, tween::LoopType::Yoyo);
}

void LightChange::OnFirstFrame() {
  const auto slight = Get<engine::Light>();
  const tween::Sequence colours(this);
  // The colours are appended one after another, 1.5 s in all, and the yoyo then runs them
  // backwards.
  for (const Color colour : {kRed, kGreen, kBlue})
    colours.Append(tween::Field(slight, slight->color, colour, 0.5f));
  colours.Loops(tween::kForever, tween::LoopType::Yoyo);
}

void LightButton::Init() {
  isOpen = engine::Prefs().GetInt(kLightKey) != 0;
  // The light may not be set yet, so Init calls itself again every half second until it is.
  light ? ShowState() : CallLater("Init", 0.5f);
}

void LightButton::Click() {
  isOpen = !isOpen;
  engine::Prefs().SetInt(kLightKey, isOpen);
  ShowState();
}

void LightButton::ShowState() {
  freash->SetLocalScale({isOpen ? 1 : 0, 1, 1});
  light->SetActive(isOpen);
}

}  // namespace gameplay
