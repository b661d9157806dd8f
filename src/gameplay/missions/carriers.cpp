/*
 * Moves workers along a path of points and slides the goods they hold between three heights.
 * PathWalker steps its object from point to point and tells a subclass through OnSetOff and
 * OnArrived. RandomGood picks a good on its first frame and gives that good's grips to the
 * worker's hands. A CarrierPerson with a RandomGood who arrives has the good lifted, posts a
 * message and is switched off.
 */
#include "gameplay/missions/carriers.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "gameplay/actors/motion.h"
#include "gameplay/missions/boarding_stops.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"

namespace gameplay {
namespace {

using engine::AnimationMachine;

constexpr float kSlideSpeed = 1.5f;
constexpr float kSlideReached = 0.1f;
// The number is an exclusive upper bound for the draw: "car1" allows the indices 0, 1 and 2 of
// GoodsList.
constexpr std::pair<std::string_view, int> kKindsOfGoods[] = {
    {"car1", 3}, {"car2", 4}, {"car3", 5}, {"car4", 6}, {"car5", 8}, {"car6", 8}, {"car7", 9}, {"car8", 10}};

}  // namespace

COMPONENT(PathWalker, engine::Component, FIELDS(walkPoints, nowPoint, walkToTarget, directionPoint));
COMPONENT(TranslateToTarget, PathWalker, FIELDS(pointInfo, nowTarget, walkToPoint, middlePoint),
          METHODS(ChangeToBottomPoint, ChangeToMiddle, ChangeToTopPoint, WalkToPoint));
COMPONENT(CarriedGoodInfo, engine::Component, FIELDS(LeftHand, RightHand, translateToTarget));
COMPONENT(RandomGood, engine::Component, FIELDS(GoodsList, fullBodyBipedIK, goodUpperNumber),
          METHODS(SetGoodUpperNumber, SetRandomGoods));
COMPONENT(CarrierPerson, PathWalker, FIELDS(randomGood, danceArray, isMale),
          METHODS(PlayWalk, PlayIdle, PlayRun, SetSpeed, SetFalse));

// nowPoint is not reset between walks. After a path of three points it stands at 3, so another
// path of three is ignored, as is an empty one at the start.
void PathWalker::WalkToTarget(const Points& points) {
  if (nowPoint >= std::ssize(points)) return;
  walkPoints = points;
  walkToTarget = true;
  OnSetOff();
}

void PathWalker::OnFrame() {
  if (!walkToTarget || !StepTowards(*object, walkPoints.at(nowPoint)->Position())) return;
  if (++nowPoint < std::ssize(walkPoints)) return;
  OnArrived();
  // Cleared after the hook, so a walk begun inside OnArrived would be stopped here.
  walkToTarget = false;
}

void TranslateToTarget::SlideTo(int point) { WalkToPoint(pointInfo->list.at(point)); }

void TranslateToTarget::WalkToPoint(engine::Ref<engine::Object> point) {
  nowTarget = point;
  walkToPoint = true;
}

void TranslateToTarget::OnFrame() {
  if (walkToPoint) Slide();
  PathWalker::OnFrame();
}

void TranslateToTarget::Slide() {
  const auto gap = [this] { return nowTarget->Position().y - object->Position().y; };
  object->MoveLocally(engine::kUp * (engine::Sign(gap()) * kSlideSpeed * engine::Time().step));
  walkToPoint = std::abs(gap()) >= kSlideReached;
}

void RandomGood::OnFirstFrame() {
  SetGoodUpperNumber();
  SetRandomGoods();
}

// A vehicle that is not in the table leaves goodUpperNumber as it was, 3 by default.
void RandomGood::SetGoodUpperNumber() {
  NowCar = shell::Player()->nowcar;
  for (const auto& [car, kinds] : kKindsOfGoods) {
    if (car == NowCar) goodUpperNumber = kinds;
  }
}

void RandomGood::SetRandomGoods() {
  for (const auto& good : GoodsList) good->SetActive(false);
  choosedGoods = GoodsList.at(engine::Random().Int(0, goodUpperNumber));
  choosedGoods->SetActive(true);
  const auto grips = choosedGoods->Get<CarriedGoodInfo>();
  fullBodyBipedIK->leftHand = grips->LeftHand;
  fullBodyBipedIK->rightHand = grips->RightHand;
}

void CarrierPerson::OnFirstFrame() {
  PlayWalk();
  shell::Hub()->AddObserver(this, "SetFalse");
}

// Starts the state at a random phase, so that workers who appear together do not walk in step.
void CarrierPerson::PlayFromAnywhere(std::string_view state) {
  Get<AnimationMachine>()->PlayFrom(state, engine::Random().Float(0, 0.9f));
}

void CarrierPerson::SetSpeed() { Get<AnimationMachine>()->speed = 1; }

void CarrierPerson::SetFalse() {
  walkToTarget = false;
  object->SetActive(false);
}

void CarrierPerson::OnSetOff() { Get<AnimationMachine>()->FadeTo("Walk", 0.1f); }

void CarrierPerson::OnArrived() {
  Get<AnimationMachine>()->FadeTo("Idle", 0.5f);
  if (!randomGood) return;
  // choosedGoods is set on RandomGood's first frame, which must have run by now. At 1.5 units a
  // second the good rises about 0.75 before SetFalse hides the worker.
  randomGood->choosedGoods->Get<TranslateToTarget>()->ChangeToTopPoint();
  shell::Hub()->PostNotification(this, "_StarRacing");
  CallLater("SetFalse", 0.5f);
}

}  // namespace gameplay
