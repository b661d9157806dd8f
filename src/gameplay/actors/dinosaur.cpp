/*
 * Moves dinosaurs on foot, either by joystick or by themselves. The steered kinds read both axes
 * into VerticalValue and HorizontalValue, feed them to the animator, then turn and walk from the
 * same values, so ReadJoystick has to run first in a frame. DinosaurAI ignores the joystick and
 * heads for a seat on the player's vehicle once its delay is over.
 */
#include "gameplay/actors/dinosaur.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/actors/dinosaur_car_contral.h"
#include "gameplay/actors/motion.h"
#include "gameplay/level/car_park_game_rule.h"

namespace gameplay {
namespace {

constexpr float kDampSeconds = 0.1f;
constexpr float kTurnDeadZone = 0.1f;
constexpr float kWalkDeadZone = 0.2f;
constexpr float kMiddleGait = 0.6f;
constexpr float kStraightOnWithin = 4;

}  // namespace

COMPONENT(WalkingDinosaur, engine::Component, FIELDS(animator, cc));
COMPONENT(SteeredDinosaur, WalkingDinosaur,
          FIELDS(preTime, time, isStartTime, timeScale, rotSpeed, speed, speedScale, eatFoodState, k),
          METHODS(setZero, timeBox));
COMPONENT(DinosaursContral, SteeredDinosaur);
COMPONENT(BendTreeTest, SteeredDinosaur);
COMPONENT(DinosaurAI, WalkingDinosaur, FIELDS(speed), METHODS(getStart));

void WalkingDinosaur::Damp(std::string_view parameter, float value) {
  animator->EaseNumber(parameter, value, kDampSeconds);
}

// Gives 1 up to half deflection, then half the square: 0.6 gives 0.18 and 1 gives 0.5, whichever
// the side.
float SteeredDinosaur::getForwardSpeedScale(float horizontal) {
  return std::abs(horizontal) > 0.5f ? horizontal * 0.5f * horizontal : 1;
}

void SteeredDinosaur::ReadJoystick() {
  VerticalValue = engine::Input().screenAxes.Value("VerticalAni");
  HorizontalValue = engine::Input().screenAxes.Value("HorizontalAni");
  Damp("direction", HorizontalValue);
  Damp("speed", VerticalValue);
}

void SteeredDinosaur::Turn(int sign) {
  if (std::abs(HorizontalValue) <= kTurnDeadZone) return;
  TurnAboutUp(*object, rotSpeed * engine::Time().step * HorizontalValue * static_cast<float>(sign));
}

float SteeredDinosaur::ForwardSpeed() const {
  // Backing up has no dead zone and no second gait.
  if (VerticalValue < 0) return -speed;
  if (VerticalValue <= kWalkDeadZone) return 0;
  // With the default values a partly pushed stick walks at 20, and a fully pushed one runs at 20 *
  // 1.5 * 1.5 = 45.
  return VerticalValue < 1 ? speed : speed * speedScale * speedScale;
}

void SteeredDinosaur::Walk(float forwardSpeed) {
  if (forwardSpeed != 0) cc->Walk(object->Forward() * forwardSpeed);
}

void DinosaursContral::OnFrame() {
  const engine::Ref<CarParkGameRule> rule = CarParkGameRule::single();
  if (!rule || !rule->isDinosaurState) return;
  ReadJoystick();
  dire = VerticalValue < 0 ? -1 : 1;
  // dire must be set before this, as it mirrors the steering while backing up.
  Turn(dire);
  Walk(ForwardSpeed());
}

void BendTreeTest::OnFrame() {
  ReadJoystick();
  engine::LogInfo("{}   y", VerticalValue);
  engine::LogInfo("{}     x", HorizontalValue);
  Turn(1);
  // From 0.6 to just below 1 this adds a gait of 20 * 1.5 = 30 between the walk and the run.
  Walk(VerticalValue >= kMiddleGait && VerticalValue < 1 ? speed * speedScale : ForwardSpeed());
}

void DinosaurAI::OnFirstFrame() {
  // The level's rule and its userCar must exist by the first frame, since neither is checked here.
  dinosaurPos = CarParkGameRule::single()->userCar->Get<DinosaurCarContral>()->DinosaurPosition;
  // Called by name, so getStart has to stay listed in METHODS; OnFrame does nothing until it has
  // run.
  CallLater("getStart", 0.6f);
}

void DinosaurAI::OnFrame() {
  if (!isStart) return;
  // Seating it disables its controller; it would go on running on the spot for the whole ride.
  Damp("speed", cc->IsEnabled() ? 1 : 0);
  const engine::Vec3 seat = dinosaurPos->Position();
  // Close to the seat the heading is kept, because aiming at a point almost underfoot would swing
  // the body about.
  if (engine::Distance(object->Position(), seat) > kStraightOnWithin) object->LookAt(seat);
  cc->Walk(object->Forward() * speed);
}

}  // namespace gameplay
