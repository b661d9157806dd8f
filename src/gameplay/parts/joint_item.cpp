/*
 * Moves one value between two limits and reports its arrival. BeginAction stores the callback and
 * sets a target, SetTargetValue derives the direction from it, and the frame or physics step then
 * calls StepAction until the target is reached. EndAction stops the travel and hands over to
 * FinishItem, which waits for the sub-items too. Derived items override SetCurrentValue to turn
 * the value into a pose.
 */
#include "gameplay/parts/joint_item.h"

#include <limits>

#include "engine/core/core.h"

namespace JointItems {

ENUM(UpdateType, Normal, IgnoreTimeScale, Fixed);
RECORD(JointItemConfigure, FIELDS(item, targetPercent, targetTime));
COMPONENT(JointItem, engine::Component,
          FIELDS(itemRoot, actionDirection, actionCurrentValue, actionLimit, actionSpeed, targetValue, xAxis,
                 yAxis, zAxis, updateType, autoFreshItem, connectedItems, subJointItem,
                 checkFreshRelativeList),
          METHODS(Init, FreshItem, SetActionDirection, EndAction));

void JointItemConfigure::BeginAction(FinishCallback callBack) const {
  if (!item) return;
  // Set before the action starts, which reads the speed for its direction and step. A range of 90
  // in 3 seconds gives 30 per second. The result is positive, so a negative speed loses its
  // reversal here.
  if (std::abs(targetTime) > 1e-6f) item->RecaculateActionSpeed(targetTime);
  item->BeginAction(targetPercent, std::move(callBack));
}

void JointItemConfigure::Init() const {
  if (item) item->Init();
}

void JointItem::OnLoaded() {
  if (!itemRoot) itemRoot = object;
}

void JointItem::OnReset() {
  itemRoot = object;
  Init();
}

void JointItem::OnFrame() {
  if (actionDirection != 0 && updateType != UpdateType::Fixed)
    StepAction(static_cast<float>(actionDirection));
}

void JointItem::OnPhysicsStep() {
  if (actionDirection != 0 && updateType == UpdateType::Fixed)
    StepAction(static_cast<float>(actionDirection));
}

float JointItem::StepDelta() const {
  switch (updateType) {
    case UpdateType::Normal: return actionSpeed * engine::Time().step;
    case UpdateType::IgnoreTimeScale: return actionSpeed * engine::Time().unscaledStep;
    case UpdateType::Fixed: return actionSpeed * engine::kPhysicsStep;
  }
  return 0;
}

void JointItem::StepAction(float action) {
  // An item that follows others takes its value from a refresh and does not travel, so no target
  // check runs for it.
  if (!checkFreshRelativeList.empty()) return FreshItem(false);
  float value = GetCurrentValue() + StepDelta() * action;
  const bool upward = StepDelta() * action > 0;
  // Of the two ranges that meet at the target, the one that ends there in the direction of travel.
  if (upward ? CheckEndActionFlag(value, actionLimit.x, targetValue)
             : CheckEndActionFlag(value, targetValue, actionLimit.y)) {
    // May run the callback, while `value` has already been cut to the end that was reached. With a
    // target of 60, a step from 59.8 to 60.4 is applied below as 60.
    EndAction();
  }
  SetCurrentValue(value);
}

bool JointItem::CheckEndActionFlag(float& value, float LowLimit, float highLimit) const {
  const auto [low, high] = std::minmax(LowLimit, highLimit);
  // When the clock stands still the travel is 0, and no end counts as reached.
  const float travel = StepDelta() * static_cast<float>(actionDirection);
  const bool ended = (value <= low && travel < 0) || (value >= high && travel > 0);
  if (ended) value = travel < 0 ? low : high;
  return ended;
}

void JointItem::BeginAction(float percent, FinishCallback callBack) {
  endActionCallBack = std::move(callBack);
  SetCurrentValue(GetCurrentValue());
  // Clears the finish list, so it has to come before the sub-items start: one that is already at
  // its target reports during its own BeginAction. The callback is stored earlier for the same
  // reason, as this item too may finish at once.
  SetPercentValue(percent, false);
  for (const JointItemConfigure& action : subJointItem) {
    action.BeginAction(WhileAlive([this](const engine::Ref<engine::Object>& item) { FinishItem(item); }));
  }
}

void JointItem::EndAction() {
  SetActionDirection(0, targetValue);
  FinishItem(object);
}

void JointItem::FinishItem(const engine::Ref<engine::Object>& item) {
  if (!endActionCallBack) return;
  subJointItemFinishList.push_back(item);
  // On a copy: the callback may give this item its next action.
  if (subJointItemFinishList.size() > subJointItem.size()) FinishCallback{endActionCallBack}(object);
}

void JointItem::SetTargetValue(float value, bool immediatelyFlag) {
  subJointItemFinishList.clear();
  targetValue = value;
  const bool withinOneStep = std::abs(value - GetCurrentValue()) < std::abs(StepDelta());
  // A jump from further away than one step does not call EndAction, so an item at rest reports
  // nothing for it.
  if (withinOneStep || immediatelyFlag) {
    SetCurrentValue(targetValue);
    if (withinOneStep) EndAction();
    return;
  }
  const int direction = CompareWithCurrentValue(targetValue);
  SetActionDirection(direction, targetValue);
  // Reached when the gap is at most 0.01 but no smaller than one step. The action ends where the
  // value stands.
  if (direction == 0) EndAction();
}

void JointItem::SetActionDirection(int targetDirection, float newTargetValue) {
  if (targetDirection == actionDirection && targetValue == newTargetValue) return;
  const float travel = static_cast<float>(targetDirection) * engine::Sign(actionSpeed);
  // A negative speed swaps the end that a direction points to. For direction 0 the outcome is 0
  // either way.
  const bool refused = GetPercentValue() == (travel > 0 ? 100 : 0);
  actionDirection = refused ? 0 : targetDirection;
  if (actionDirection != 0) targetValue = newTargetValue;
}

void JointItem::SetCurrentValue(float value) {
  // Writes one component and leaves the other two, so overrides can apply the whole vector as a
  // pose.
  actionCurrentValue[Axis()] = engine::Clamp(value, actionLimit.x, actionLimit.y);
}

float JointItem::GetPercentFromValue(float value) const {
  // One third of the range gives 33.33. A range of no length counts as 0 percent, which avoids a
  // division by zero.
  return Length() == 0 ? 0 : std::trunc(engine::Clamp01((value - actionLimit.x) / Length()) * 10000) / 100;
}

int JointItem::CompareWithCurrentValue(float value) const {
  const float gap = value - GetCurrentValue();
  // With a negative speed a target above the value gives -1, because StepDelta is negative as well
  // and the product moves upward.
  return std::abs(gap) <= 0.01f ? 0 : static_cast<int>(engine::Sign(gap) * engine::Sign(actionSpeed));
}

void JointItem::FreshItem(bool ignorePreState) {
  if (ignorePreState || autoFreshItem || CheckNeedFreshItem()) FreshItem();
}

bool JointItem::CheckNeedFreshItem() {
  // New entries start at a value that no item is expected to hold, so the first check reports a
  // change.
  checkFreshRelativeValueList.resize(checkFreshRelativeList.size(), std::numeric_limits<float>::max());
  bool changed = false;
  for (size_t i = 0; i < checkFreshRelativeList.size(); ++i) {
    const float value = checkFreshRelativeList[i]->GetCurrentValue();
    // `|=` does not stop at the first change, so every remembered value is brought up to date in
    // one pass.
    changed |= std::exchange(checkFreshRelativeValueList[i], value) != value;
  }
  return changed;
}

void JointItem::FreshConnectedItem() {
  // The refresh runs on through the connected items of each item, so the connections must not form
  // a loop.
  for (const engine::Ref<JointItem>& item : connectedItems) item->FreshItem();
}

}  // namespace JointItems
