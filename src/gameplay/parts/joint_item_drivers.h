#pragma once

#include <optional>

#include "engine/core/event.h"
#include "gameplay/parts/joint_item.h"

namespace engine {
class Slider;
}

namespace JointItems {

class JointItemSequenceAction;

/// What runs alongside one step of a sequence. Nobody waits for it.
struct JointItemParallelAction {
  engine::Ref<JointItemSequenceAction> sequenceAction;  ///< restarted even while it runs
  std::vector<JointItemConfigure> parallelAction;

  void BeginAction() const;
};

/// Runs actions one after another.
class JointItemSequenceAction : public engine::Component {
 public:
  bool inSequenceActionState = false;
  engine::Event<> begineEvent, finishEvent;
  std::vector<JointItemConfigure> sequenceAction;
  std::vector<std::optional<JointItemParallelAction>> sequenceActionSynchronization;  ///< by step

  void Init();
  /// Both are ignored while it runs. The callback runs when the last step has finished.
  void BeginSequenceAction() { BeginSequenceAction(nullptr); }
  void BeginSequenceAction(std::function<void()> callBack);
  void ReverseSequence();

 private:
  void ExecuteIndexAction(size_t index);
  void SequenceActionFinish(const engine::Ref<engine::Object>& item);

  std::function<void()> sequenceActionCallBack;
  std::vector<engine::Ref<engine::Object>> currentActionList;  ///< the finished steps
};

/// Drives a whole assembly by one percent, from a slider or from buttons that are held.
class JointItemTargetPercentControl : public engine::Component {
 public:
  float targetPercentValue = 0;
  float currentPercentValue = 0;  ///< the last one applied
  std::vector<engine::Ref<JointItem>> itemList;
  bool immediatelyFlag = false;  ///< jump rather than travel
  bool reverseSliderValue = false;

  void GetJointItems() { itemList = object->GetAllInChildren<JointItem>(); }
  void SetTargetPercentValue() { SetTargetPercentValue(currentPercentValue, immediatelyFlag); }
  void SetTargetPercentValue(float percent, bool immediately);
  void SetSpeedByTime(float time);
  void OnSliderValueControl(const engine::Ref<engine::Slider>& slider);
  /// Travels towards that end until it is given 0.
  void SetActionDirection(int direction);

 private:
  void OnReset() override { GetJointItems(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void ForEachItem(const std::function<void(JointItem&)>& action) const;
};

}  // namespace JointItems
