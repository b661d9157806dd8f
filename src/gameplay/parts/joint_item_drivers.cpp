/*
 * Drives groups of joint items. A sequence starts one step, and that step's finish callback
 * records it and starts the next, until the last one raises finishEvent and runs the caller's
 * callback. Parallel actions start beside a step and are not waited for. The percent control
 * instead sends one percent or one direction to all its items, and its frame check picks up
 * changes to targetPercentValue.
 */
#include "gameplay/parts/joint_item_drivers.h"

#include <limits>

#include "engine/core/core.h"
#include "engine/ui/slider.h"

namespace JointItems {

using engine::Ref;

RECORD(JointItemParallelAction, FIELDS(sequenceAction, parallelAction));
COMPONENT(JointItemSequenceAction, engine::Component,
          FIELDS(inSequenceActionState, begineEvent, finishEvent, sequenceAction,
                 sequenceActionSynchronization),
          METHODS(Init, BeginSequenceAction, ReverseSequence));
COMPONENT(JointItemTargetPercentControl, engine::Component,
          FIELDS(targetPercentValue, currentPercentValue, itemList, immediatelyFlag, reverseSliderValue),
          METHODS(GetJointItems, SetTargetPercentValue, SetSpeedByTime, OnSliderValueControl,
                  SetActionDirection));

void JointItemParallelAction::BeginAction() const {
  if (sequenceAction) {
    // BeginSequenceAction ignores a sequence that is marked as running, so the mark is cleared to
    // force the restart.
    sequenceAction->inSequenceActionState = false;
    sequenceAction->BeginSequenceAction();
  }
  for (const JointItemConfigure& action : parallelAction) action.BeginAction(nullptr);
}

void JointItemSequenceAction::Init() {
  for (const JointItemConfigure& step : sequenceAction) step.Init();
}

void JointItemSequenceAction::BeginSequenceAction(std::function<void()> callBack) {
  if (inSequenceActionState) return;
  begineEvent.Raise();
  currentActionList.clear();
  sequenceActionCallBack = std::move(callBack);
  // Set before the first step, because items already at their targets finish inside this call. The
  // whole sequence may then be over, and its mark cleared, when ExecuteIndexAction returns.
  inSequenceActionState = true;
  ExecuteIndexAction(0);
}

void JointItemSequenceAction::ExecuteIndexAction(size_t index) {
  if (index >= sequenceAction.size()) return;
  // A step that finishes at once starts the next one from inside this call, ahead of its own
  // parallel action below. A step without an item reports nothing, so the sequence would wait
  // there.
  sequenceAction[index].BeginAction(
      WhileAlive([this](const Ref<engine::Object>& item) { SequenceActionFinish(item); }));
  if (index < sequenceActionSynchronization.size() && sequenceActionSynchronization[index]) {
    sequenceActionSynchronization[index]->BeginAction();
  }
}

void JointItemSequenceAction::SequenceActionFinish(const Ref<engine::Object>& item) {
  if (sequenceAction.empty()) return;
  currentActionList.push_back(item);
  // The number of finished steps is the index of the next: after two of three, index 2 starts.
  if (currentActionList.size() < sequenceAction.size()) return ExecuteIndexAction(currentActionList.size());
  finishEvent.Raise();
  inSequenceActionState = false;
  // The mark is already cleared, so the callback may start the sequence again. That replaces the
  // stored callback, hence the copy. A listener of finishEvent comes too early for this and is
  // ignored.
  if (const auto callBack = sequenceActionCallBack) callBack();
}

void JointItemSequenceAction::ReverseSequence() {
  // Padding keeps each parallel action with its step. With three steps and one entry for the
  // first, the entry moves to index 2 together with that step.
  sequenceActionSynchronization.resize(sequenceAction.size());
  std::ranges::reverse(sequenceAction);
  std::ranges::reverse(sequenceActionSynchronization);
}

void JointItemTargetPercentControl::ForEachItem(const std::function<void(JointItem&)>& action) const {
  for (const Ref<JointItem>& item : itemList) {
    if (item) action(*item);
  }
}

void JointItemTargetPercentControl::OnFirstFrame() {
  ForEachItem([&](JointItem& item) {
    item.Init();
    // Jumps to the starting percent, whatever immediatelyFlag says.
    item.SetPercentValue(targetPercentValue);
  });
}

void JointItemTargetPercentControl::OnFrame() {
  if (targetPercentValue != currentPercentValue) SetTargetPercentValue(targetPercentValue, immediatelyFlag);
}

void JointItemTargetPercentControl::SetTargetPercentValue(float percent, bool immediately) {
  currentPercentValue = percent;
  ForEachItem([&](JointItem& item) { item.SetPercentValue(percent, immediately); });
}

void JointItemTargetPercentControl::SetSpeedByTime(float time) {
  // The same time for a full range lets items of different lengths keep pace: in 4 seconds, a
  // range of 90 gets speed 22.5 and a range of 2 gets 0.5.
  ForEachItem([&](JointItem& item) { item.RecaculateActionSpeed(time); });
}

void JointItemTargetPercentControl::OnSliderValueControl(const Ref<engine::Slider>& slider) {
  // On a slider from 0 to 100, 30 reads as 70 when reversed. The next frame applies it.
  targetPercentValue = reverseSliderValue ? slider->maxValue - slider->value : slider->value;
}

void JointItemTargetPercentControl::SetActionDirection(int direction) {
  const float beyondTheEnd = engine::Sign(static_cast<float>(direction)) * std::numeric_limits<float>::max();
  ForEachItem([&](JointItem& item) {
    // At a positive speed the far target is not reached, and SetCurrentValue holds the item at its
    // limit until 0 comes. Being a new target, it also lets a RotateLocalItem with a range of 360
    // turn endlessly; for 0 the old target is passed, which leaves that setting alone.
    item.SetActionDirection(direction, direction != 0 ? beyondTheEnd : item.targetValue);
  });
}

}  // namespace JointItems
