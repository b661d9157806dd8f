/*
 * Runs the cockpit: panel buttons and frame updates change a small set of states, and lamps,
 * needles, sounds and trip counters follow from them. OnFirstFrame must finish first, since it
 * fetches the controller and body and makes the panel and audio sources that OnFrame uses
 * unchecked. The signal state is shared most widely: the blink timer, the ticking sound, the trip
 * counters and the trailer's lamps depend on it. Collisions arrive separately and feed the
 * mission's hit counts.
 */
#include "gameplay/vehicle/car_machine_ctrl.h"

#include "engine/audio/audio_manager.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/tween/tween.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/vehicle/party_bus.h"
#include "gameplay/vehicle/vehicle_parts.h"
#include "gameplay/world/knockable.h"
#include "shell/time/time_manager.h"

namespace gameplay {

using engine::kWhite;
using engine::Ref;
using engine::Time;
using engine::Vec3;

COMPONENT(TruckUi, engine::Component,
          FIELDS(twoFlashButton, leftFlashButton, rightFlashButton, wiperButton, carLightButton, audioButton,
                 engineButton, audioMusicText, trumpetButton, resetCarButton, carRunDir, speedArrow, rpmArrow,
                 waterArrow, speedText, dirText, biao));
COMPONENT(CarMachineCtrl, engine::Component,
          FIELDS(leftBackLight, rightBackLight, backRunLight, breakLight, swperRight, swperLeft, nearLight,
                 farLight, isRightSwper, leftFlashUiLight, rightFlashUiLight, nearUiLight, farUiLight,
                 noLightUi, dirText, speedText, steeringWheel, insideSpeedArrow, insideRpmArrow,
                 insideWaterArrow, radioui, man, flashSoundClip, breakSoundClip, carTrailer),
          METHODS(TwoFlash, LeftFlash, RightFlash, BackFreash, OnCarLight, OnSwper, OnTrumpet, OnEngineStart,
                  OnNextAudio, ResetCar));
COMPONENT(FreshCarColliders, engine::Component, FIELDS(trainCage, wheelColliders),
          METHODS(freshOpenColliders, freshCloseColliders, freshWheelColliders));

namespace {

constexpr engine::Color kLit{0, 1, 0, 1};
constexpr engine::Color kUnseen{1, 1, 1, 0};
constexpr float kShownSpeedFactor = 1.5f;
constexpr float kHeardHit = 1;
constexpr float kHardHit = 5;  // m/s
// An air horn speaks at once and dies away as its valve closes; a fade of either length makes no click.
constexpr float kHornAttack = 0.02f;
constexpr float kHornRelease = 0.08f;

float BrakePedal() { return engine::Input().screenAxes.Value("Jump"); }
void PointNeedle(const Ref<engine::Object>& needle, float angle) { needle->SetLocalAngles({0, 0, angle}); }

}  // namespace

void CarMachineCtrl::OnFirstFrame() {
  controller = Get<engine::CarController>();
  rigidBody = Get<engine::RigidBody>();
  for (const auto& lamp : {leftBackLight, rightBackLight, backRunLight, breakLight}) lamp->SetActive(false);
  ShowHeadlights();
  MakePanel();

  flashAudio = engine::AddSpatialSource(object, "flashSound", flashSoundClip, 20, 100);
  // The ticking loops from the start at zero volume; PlaySignalAndBrakeSounds makes it heard by
  // raising the volume.
  flashAudio->volume = 0;
  flashAudio->loop = true;
  flashAudio->Play();
  breakAudio = engine::AddSpatialSource(object, "breakSound", breakSoundClip, 20, 100);
  hornAudio = engine::AddSpatialSource(object, "hornSound",
                                       engine::Load<engine::AudioClip>("Sounds/TruckSiren"), 20, 100);
  hornAudio->loop = true;

  radioui->StartPlay();
  dirText->object->SetActive(false);
  speedText->object->SetActive(false);
}

void CarMachineCtrl::MakePanel() {
  ui = engine::Spawn("MobileCarControl")->Get<TruckUi>();
  ctrlui = ui->Get<CarControlUI>();
  // Joins a panel button to a method of this object. The horn button is left out, because
  // SoundHorn has to know how long it is held, not just that it was clicked.
  const auto bind = [this](const Ref<Component>& button, void (CarMachineCtrl::*action)()) {
    button->Get<engine::Button>()->onClick.Listen(this, [this, action] { (this->*action)(); });
  };
  bind(ui->twoFlashButton, &CarMachineCtrl::TwoFlash);
  bind(ui->leftFlashButton, &CarMachineCtrl::LeftFlash);
  bind(ui->rightFlashButton, &CarMachineCtrl::RightFlash);
  bind(ui->wiperButton, &CarMachineCtrl::OnSwper);
  bind(ui->carLightButton, &CarMachineCtrl::OnCarLight);
  bind(ui->engineButton, &CarMachineCtrl::OnEngineStart);
  bind(ui->audioButton, &CarMachineCtrl::OnNextAudio);
  bind(ui->resetCarButton, &CarMachineCtrl::ResetCar);
}

void CarMachineCtrl::OnFrame() {
  // Sets the reverse and brake lamps before CopyLampsToTrailer reads them at the end, so the
  // trailer shows the same frame's state.
  ShowGearAndBrake();
  ui->engineButton->ChangeTo(controller->engineRunning);
  PlaySignalAndBrakeSounds();
  SoundHorn();
  ShowGauges();
  TurnSteeringWheel();
  CountTrip();
  CopyLampsToTrailer();
}

void CarMachineCtrl::ShowGearAndBrake() {
  // A multiplier of 1 is forward; any other value counts as reverse.
  const bool reversing = ui->carRunDir->axisMultiplier != 1;
  backRunLight->SetActive(reversing);
  ui->dirText->text = dirText->text = reversing ? "R" : "D";
  // The lamp needs the pedal at exactly 1, whereas the hiss below already answers to anything over
  // 0.5.
  breakLight->SetActive(BrakePedal() == 1);
}

void CarMachineCtrl::PlaySignalAndBrakeSounds() {
  const auto audible = [] { return !engine::IsMuted(engine::Bus::Effects); };
  // Volume is worked out anew in each frame, so a pause or muted effects silence the ticking while
  // the signal itself stays on.
  flashAudio->volume = backFlashType != kNoSignal && shell::TimeManager::scale() != 0 && audible() ? 1 : 0;

  const float forwardSpeed = std::abs(rigidBody->LocalVelocity().z);
  // The hiss needs canBreak, which is set only above a speed of 2 and used up here below 1.
  // Creeping between the two therefore cannot repeat it, and a vehicle that has not yet driven
  // stays quiet.
  if (canBreak && forwardSpeed < 1 && BrakePedal() > 0.5f && audible() && !breakAudio->IsPlaying()) {
    canBreak = false;
    breakAudio->Play();
  }
  if (forwardSpeed > 2) canBreak = true;
}

void CarMachineCtrl::ShowGauges() {
  // The target is 0 below a speed of 10 and -40 from there on. The needles creep towards it by a
  // small amount per frame instead of jumping.
  const engine::Quat warmth = engine::FromAngles({0, 0, controller->speed < 10 ? 0 : -40});
  for (const auto& needle : {ui->waterArrow, insideWaterArrow}) {
    needle->SetLocalRotation(engine::RotateTowards(needle->LocalRotation(), warmth, Time().step));
  }
  // Panel and cab dials share this scaled speed but have different scales. A controller speed of
  // 40 shows as 60, which puts the panel needle at -82.5 degrees and the cab needle at about
  // -70.7.
  const float shownSpeed = controller->speed * kShownSpeedFactor;
  PointNeedle(ui->rpmArrow, controller->engineRPM * -0.03f);
  PointNeedle(ui->speedArrow, shownSpeed * -1.375f);
  PointNeedle(insideRpmArrow, controller->engineRPM * -0.02775f);
  PointNeedle(insideSpeedArrow, shownSpeed * -1.17857f);
  // The cast cuts off the fraction, so 59.9 reads as 59.
  const std::string figure = engine::ToText(static_cast<int>(shownSpeed));
  ui->speedText->text = figure + "KM/H";
  speedText->text = figure + "km/h";
}

void CarMachineCtrl::TurnSteeringWheel() {
  const float before = nowWheelAngle;
  // An axis value of 1 aims for 540 degrees, at no more than 500 degrees per second, so full lock
  // from the centre takes 1.08 s.
  nowWheelAngle =
      engine::MoveTowards(before, engine::Input().ControlAxis("Horizontal") * 540, 500 * Time().step);
  // Only the difference is applied, which keeps the tilt at which the wheel is mounted.
  steeringWheel->TurnLocally({0, 0, nowWheelAngle - before});
}

void CarMachineCtrl::CountTrip() {
  InGameMission& trip = *CarParkGameRule::single()->ingameMission;
  const float step = Time().step;
  // The signal is compared whole, not bit by bit, so hazard time does not also count as left or
  // right time.
  if (backFlashType == kLeft) trip.openLeftFlashTime += step;
  if (backFlashType == kRight) trip.openRightFlashTime += step;
  if (backFlashType == kHazard) trip.doubleFlashKeepTime += step;
  if (swperOn) trip.swperKeepTime += step;
  // Time counts as top speed once the vehicle is within 1 of its maximum.
  if (controller->speed > controller->maxspeed - 1) trip.maxSpeedKeepTime += step;
  // Distance is summed from horizontal speed: 10 m/s over a step of 0.02 s adds 0.2 m.
  trip.totalRunDistance += engine::Length(engine::Flat(rigidBody->Velocity())) * step;
  trip.nowCarspeed = controller->speed;
  (ctrlui->nowId == 0   ? trip.arrowCtrlKeeptime
   : ctrlui->nowId == 1 ? trip.wheelCtrlKeepTime
                        : trip.gravityCtrlKeepTime) += step;
}

void CarMachineCtrl::CopyLampsToTrailer() {
  // With nothing in tow there is nothing to copy. What is towed must carry a Trailer, as the
  // result is used unchecked.
  const Ref<engine::Object> towed = Get<PartyBus>()->nowConnetBody;
  if (!towed) return;
  const Ref<Trailer> trailer = towed->Get<Trailer>();
  trailer->SetLeftBackLight(leftBackLight->IsActiveItself());
  trailer->SetRightBackLight(rightBackLight->IsActiveItself());
  trailer->SetBackRunLight(backRunLight->IsActiveItself());
  trailer->SetBreakLight(breakLight->IsActiveItself());
}

void CarMachineCtrl::OnCollided(const engine::Collision& collision) {
  // A knocked prop is heard by itself, and is no hit on the vehicle.
  if (collision.other.object->GetInParents<Knockable>()) return;
  const float impact = engine::Length(collision.relativeVelocity);
  // An impact of 0.5 is silent, 3 plays "Bump" and 7 plays "Crash". Only from 5 upwards does the
  // method go on to shake the camera and count a hit.
  if (impact >= kHeardHit) engine::Sounds().Play(impact < kHardHit ? "Bump" : "Crash");
  if (impact < kHardHit) return;
  const Ref<CarParkGameRule> rule = CarParkGameRule::single();
  rule->followCamera->ShakeCamera(0.5f, 1, 50, 90, false);
  rule->ingameMission->AddHit();
  // Counted on top of the general hit above, so striking an NPC car raises both.
  if (collision.other.object->Layer() == engine::LayerNamed("NpcCar")) rule->ingameMission->AddNpcHit();
}

void CarMachineCtrl::StartBackFreash(int type) {
  // The old timer is cancelled and its lamps put out before the type changes; otherwise two timers
  // would toggle the same lamps. Left followed by hazard gives hazard, and hazard again gives no
  // signal.
  CancelCalls("BackFreash");
  ShowBlink(backFlashType, false);
  backFlashType = type == backFlashType ? kNoSignal : type;
  if (backFlashType == kNoSignal) return;
  flashAudio->Play();
  // ShowBlink has just left the lamps dark, so the first call lights them almost at once. They
  // then change every half second, one full blink per second.
  CallRepeating("BackFreash", 0.01f, 0.5f);
}

void CarMachineCtrl::ShowBlink(int type, bool lit) {
  backLightIsOn = lit;
  // The type is tested by bits here: hazard is 3, which contains both 1 and 2, so both lamps
  // light. The panel buttons further down compare for equality, so hazard lights its own button
  // alone.
  leftBackLight->SetActive(lit && (type & kLeft));
  rightBackLight->SetActive(lit && (type & kRight));
  // The dashboard colours are read back from the lamps, so the lamps have to be set first.
  leftFlashUiLight->color = leftBackLight->IsActiveItself() ? kLit : kWhite;
  rightFlashUiLight->color = rightBackLight->IsActiveItself() ? kLit : kWhite;
  ui->leftFlashButton->ChangeTo(lit && type == kLeft);
  ui->rightFlashButton->ChangeTo(lit && type == kRight);
  ui->twoFlashButton->ChangeTo(lit && type == kHazard);
}

void CarMachineCtrl::OnCarLight() {
  // Steps 0, 1, 2 and back to 0, one step per press.
  carLightState = (carLightState + 1) % 3;
  ui->carLightButton->ChangeTo(carLightState);
  ShowHeadlights();
}

void CarMachineCtrl::ShowHeadlights() {
  nearLight->SetActive(carLightState == 1);
  farLight->SetActive(carLightState == 2);
  noLightUi->color = carLightState == 0 ? kWhite : kUnseen;
  nearUiLight->color = carLightState == 1 ? kLit : kUnseen;
  farUiLight->color = carLightState == 2 ? kLit : kUnseen;
}

void CarMachineCtrl::OnSwper() {
  swperOn = !swperOn;
  ui->wiperButton->ChangeTo(swperOn);
  // Pairs the arms with their sweep. With isRightSwper the right arm goes to -84 while the left
  // goes to 84, so they mirror each other.
  for (const auto& [arm, sweep] :
       {std::pair(swperRight, isRightSwper ? -84 : 84), std::pair(swperLeft, 84)}) {
    // The sweep loops for ever, so it must be killed before a new tween turns the same arm;
    // otherwise both would pull at it.
    tween::Kill(arm);
    if (swperOn) {
      tween::Rotate(arm, {0, 0, sweep}, 0.5f)
          .Loops(tween::kForever, tween::LoopType::Yoyo)
          .Ease(tween::Ease::Linear);
    } else {
      // Switched off in mid-sweep, the arm glides back to rest from wherever it is.
      tween::Rotate(arm, Vec3(0), 0.5f);
    }
  }
}

void CarMachineCtrl::OnTrumpet() {
  hornOn = true;
  hornAudio->FadeIn(kHornAttack);
}

/// The horn follows its button, which its key holds down as a finger does.
void CarMachineCtrl::SoundHorn() {
  const bool held = ui->trumpetButton->IsHeld();
  if (held && !hornOn) OnTrumpet();
  // The exchange runs only once the button is up. It clears hornOn and returns its old value, so
  // the fade-out starts once per release and not in each idle frame.
  if (!held && std::exchange(hornOn, false)) hornAudio->FadeOut(kHornRelease);
}

void CarMachineCtrl::OnEngineStart() { controller->ToggleEngine(); }

void CarMachineCtrl::OnNextAudio() {
  // An empty name means that no station plays: button, label and cab radio all switch off on it.
  const std::string station = CarParkGameRule::single()->PlayNextMuisc();
  ui->audioButton->ChangeTo(!station.empty());
  ui->audioMusicText->object->SetActive(!station.empty());
  ui->audioMusicText->text = engine::ToUpper(station);
  station.empty() ? radioui->StopPlay() : radioui->StartPlay();
}

void CarMachineCtrl::ShowOutsideView(bool outside) {
  // The view can change before OnFirstFrame has made the panel; such a call is ignored.
  if (!ui) return;
  shell::SetActiveIfSet(man, outside);
  ui->biao->SetActive(outside);
}

void FreshCarColliders::Freeze(bool frozen) {
  Get<engine::RigidBody>()->SetKinematic(frozen);
  // The cage is optional; without one only the vehicle's own body is frozen.
  if (trainCage) trainCage->SetKinematic(frozen);
}

void FreshCarColliders::freshWheelColliders() {
  // Two full passes, so all wheels are off together before the first one comes back on.
  for (const bool enabled : {false, true}) {
    for (const auto& wheel : wheelColliders) wheel->SetEnabled(enabled);
  }
}

}  // namespace gameplay
