#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

/// The moving parts of machines: arms, doors, ladders, booms and their cylinders.
namespace JointItems {

class JointItem;

enum class UpdateType { Normal, IgnoreTimeScale, Fixed };
/// Gets the object of the item that has finished.
using FinishCallback = std::function<void(const engine::Ref<engine::Object>&)>;

/// One action: send an item to a percent.
struct JointItemConfigure {
  engine::Ref<JointItem> item;
  float targetPercent = 1;
  float targetTime = 1;  ///< seconds for the item's whole range; 0 keeps its speed

  /// Without an item nothing happens, and nothing is reported.
  void BeginAction(FinishCallback callBack) const;
  void Init() const;
};

/// One value that travels between two limits at a set speed, and reports when it arrives.
class JointItem : public engine::Component {
 public:
  engine::Ref<engine::Object> itemRoot;  ///< what it moves; by default its own object
  int actionDirection = 0;               ///< -1, +1, or 0 at rest
  engine::Vec3 actionCurrentValue{0};    ///< the value is one component of this
  engine::Vec2 actionLimit{0};
  float actionSpeed = 0;  ///< a negative one reverses the directions
  float targetValue = 0;
  bool xAxis = false, yAxis = false, zAxis = false;  ///< z unless x or y is set
  UpdateType updateType = UpdateType::Normal;
  bool autoFreshItem = false;
  std::vector<engine::Ref<JointItem>> connectedItems;  ///< refreshed after this one
  std::vector<JointItemConfigure> subJointItem;        ///< started with this one's action, and waited for
  std::vector<engine::Ref<JointItem>> checkFreshRelativeList;  ///< followed, in place of travelling

  virtual void Init() {}
  virtual void FreshItem() { FreshConnectedItem(); }
  void FreshItem(bool ignorePreState);
  bool CheckNeedFreshItem();
  void FreshConnectedItem();

  /// The callback runs inside the finishing step, before that step applies its last value.
  void BeginAction(float percent, FinishCallback callBack);
  void EndAction();
  void FinishItem(const engine::Ref<engine::Object>& item);
  void StepAction(float action);
  /// A direction is refused at the end that it points to.
  virtual void SetActionDirection(int targetDirection, float newTargetValue);
  void SetActionDirection(int targetDirection) { SetActionDirection(targetDirection, targetValue); }
  virtual void SetTargetValue(float value, bool immediatelyFlag = true);
  void SetPercentValue(float percent, bool immediatelyFlag = true) {
    SetTargetValue(GetValueFromPercent(percent), immediatelyFlag);
  }
  /// Clamps it into the limits.
  virtual void SetCurrentValue(float value);
  void RecaculateActionSpeed(float duration) { actionSpeed = std::abs(Length() / duration); }

  float Length() const { return std::abs(actionLimit.y - actionLimit.x); }
  float StepDelta() const;
  float GetCurrentValue() const { return actionCurrentValue[Axis()]; }
  float GetPercentValue() const { return GetPercentFromValue(GetCurrentValue()); }
  /// Cut to two decimals.
  float GetPercentFromValue(float value) const;
  float GetValueFromPercent(float percent) const {
    return actionLimit.x + Length() * engine::Clamp(percent, 0.f, 100.f) / 100;
  }
  /// The direction that leads to `value`; 0 within 0.01 of it.
  int CompareWithCurrentValue(float value) const;
  bool InActionState() const {
    return actionDirection != 0 && GetPercentValue() != 0 && GetPercentValue() != 100;
  }
  engine::Vec3 LocalScalePositionToNormalScale(engine::Vec3 position) const {
    return position * itemRoot->LocalScale();
  }

 protected:
  JointItem() = default;
  /// Whether the value has run out of the range in the direction of travel; it is put on that end.
  virtual bool CheckEndActionFlag(float& value, float LowLimit, float highLimit) const;
  void OnReset() override;

 private:
  void OnLoaded() override;
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;
  void OnPhysicsStep() override;
  int Axis() const { return xAxis ? 0 : yAxis ? 1 : 2; }

  FinishCallback endActionCallBack;
  std::vector<engine::Ref<engine::Object>> subJointItemFinishList;
  std::vector<float> checkFreshRelativeValueList;
};

}  // namespace JointItems
