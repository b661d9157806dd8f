/*
 * Holds three small helpers for the garage scene: a turning platform for the cars, a timer that
 * switches an animal between idling and walking, and the look of a tab button. The platform
 * compares the model that is shown with the garage's nowCar on every frame. While they differ it
 * slides out, swaps the models at the far end, and slides back in once they agree. The animal
 * counts down the timer of its present state and draws a new state when that runs out.
 */
#include "meta/garage/garage_pieces.h"

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "gameplay/actors/steering.h"
#include "gameplay/actors/steering_agent.h"
#include "meta/garage/garage.h"

namespace meta {

COMPONENT(GaragePlaneControl, engine::Component,
          FIELDS(targetGarage, preIndex, planeRoot, rotationSpeed, keepRotationInMoveAction, inAction,
                 showPosition, hidePosition, showDirection, distanceThreshold, moveActionSpeed),
          METHODS(SetNowItemIndex, InitItems));
COMPONENT(GarageAnimalAiContral, engine::Component,
          FIELDS(idleState, walkTime, idleTime, idleWeight, isIdleState, isWalkState),
          METHODS(ChangeState, isWalk));
COMPONENT(GarageButtonStateCtrl, engine::Component,
          FIELDS(activeBg, noActiveBg, bg, activetext, noActivetext, text, isCarsButton),
          METHODS(SetActive, SetNoActive));

void GaragePlaneControl::OnFirstFrame() {
  // Taken once, so moving either end later does not turn the path. The two ends must lie apart, or
  // there is no direction to normalize.
  showDirection = engine::Normalized(showPosition->Position() - hidePosition->Position());
}

void GaragePlaneControl::OnFrame() {
  preIndex = CheckNowIndex();
  inAction = preIndex == targetGarage->nowCar ? SlideIn() : SlideOut();
  // Turns the platform at rest, and during a slide only if keepRotationInMoveAction is set.
  if (!inAction || keepRotationInMoveAction) planeRoot->TurnLocally(rotationSpeed * engine::Time().step);
}

bool GaragePlaneControl::SlideIn() {
  if (DistanceTo(showPosition) <= distanceThreshold) return false;
  if (DistanceTo(hidePosition) < Travel())
    planeRoot->SetPosition(planeRoot->Position() + showDirection * moveActionSpeed);
  return true;
}

bool GaragePlaneControl::SlideOut() {
  // Counts as out once it is nearly a full travel away from the show position: with a travel of 10
  // and a threshold of 0.5, from 9.5 on. The swap makes the shown index equal nowCar, so the next
  // frame starts the slide in.
  if (DistanceTo(showPosition) >= Travel() - distanceThreshold) {
    SetNowItemIndex(targetGarage->nowCar);
    return false;
  }
  planeRoot->SetPosition(planeRoot->Position() - showDirection * moveActionSpeed);
  return true;
}

float GaragePlaneControl::DistanceTo(const engine::Ref<engine::Object>& end) const {
  return glm::distance(planeRoot->Position(), end->Position());
}

float GaragePlaneControl::Travel() const {
  return glm::distance(hidePosition->Position(), showPosition->Position());
}

int GaragePlaneControl::CheckNowIndex() const {
  const auto& models = targetGarage->carShows;
  const auto shown = std::ranges::find_if(models, [](const auto& model) { return model->IsActiveItself(); });
  // With no model active, the first index is reported.
  return shown == models.end() ? 0 : static_cast<int>(shown - models.begin());
}

void GaragePlaneControl::SetNowItemIndex(int target) {
  const auto& models = targetGarage->carShows;
  for (int i = 0; i < std::ssize(models); ++i) models[i]->SetActive(i == target);
}

void GarageAnimalAiContral::OnFrame() {
  // A reference to the field itself, so the subtraction below runs down the timer of the present
  // state and leaves the other alone.
  float& left = isIdleState ? idleTime : walkTime;
  left -= engine::Time().step;
  if (left <= 0) ChangeState();
}

void GarageAnimalAiContral::ChangeState() {
  // A higher weight makes idling likelier: a weight of 7 idles on draws 0 to 6, and a weight of 0
  // never idles.
  isIdleState = idleWeight > static_cast<float>(engine::Random().Int(0, 10));
  isWalkState = !isIdleState;
  idleState->SetActive(isIdleState);
  (isIdleState ? idleTime : walkTime) = static_cast<float>(getRdTime());
}

// Switches the wandering and every Vehicle on the object together, so that steering and movement
// stop and start as one.
void GarageAnimalAiContral::isWalk(bool flag) {
  Get<gameplay::SteeringForWander>()->SetEnabled(flag);
  for (const auto& mover : object->GetAll<gameplay::Vehicle>()) mover->SetEnabled(flag);
}

int GarageAnimalAiContral::getRdTime() { return engine::Random().Int(100'000, 300'000); }

void GarageButtonStateCtrl::SetActive() { bg->sprite = activeBg; }

void GarageButtonStateCtrl::SetNoActive() { bg->sprite = noActiveBg; }

}  // namespace meta
