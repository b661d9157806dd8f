#pragma once

#include "gameplay/parts/joint_item.h"

namespace JointItems {

/// Slides along one axis of its parent.
class MoveLocalItem : public JointItem {
 public:
  void Init() override { actionCurrentValue = itemRoot->LocalPosition(); }
  void SetCurrentValue(float value) override;
};

/// Turns about one axis. With a range of exactly 360 it can turn endlessly.
class RotateLocalItem : public JointItem {
 public:
  bool unlimit = false;

  bool CheckRotationLoop() const { return unlimit && Length() == 360; }
  void ToggleUnlimit(bool unlimitFlag) { unlimit = unlimitFlag; }
  void SetCurrentValue(float value) override;
  void SetTargetValue(float value, bool immediatelyFlag = true) override;
  using JointItem::SetActionDirection;
  void SetActionDirection(int targetDirection, float newTargetValue) override;

 private:
  bool CheckEndActionFlag(float& value, float LowLimit, float highLimit) const override;
};

/// The base of the items that take their value from where another object is.
class ConnectedItem : public JointItem {
 public:
  engine::Ref<engine::Object> targetConnect;

 protected:
  ConnectedItem() = default;
  float DistanceToConnection() const;
};

/// Stretches along one axis to reach its connection.
class ScaleLocalItem : public ConnectedItem {
 public:
  float unitLength = 1;  ///< at scale 1

  void Init() override { actionCurrentValue = itemRoot->LocalScale(); }
  void SetCurrentValue(float value) override;
  void FreshItem() override;
};

/// A telescope: its value is a length, and its connected stages all extend by the same share.
class LineItem : public ConnectedItem {
 public:
  float initLength = 0;  ///< with every stage in

  void Init() override { CaculateLineItemLimit(); }
  void CaculateLineItemLimit();
  void SetCurrentValue(float value) override;
  void FreshItem() override;
};

/// One half of a cylinder: points at the other half, and lines that up with itself.
class TowardSupportItem : public ConnectedItem {
 public:
  bool rotationAdjust = false;
  engine::Vec3 rotationAdjustValue{0};

  void Init() override { FreshItem(); }
  void TowardLookAtForward();
  void FreshItem() override;

 private:
  void OnReset() override;
};

}  // namespace JointItems
