/*
 * Gives the travelling value its physical meaning: a position, an angle, a scale or a length. Each
 * SetCurrentValue lets the base class clamp and store the value before it is applied, and then
 * updates the connected items, which measure from the new pose. The connected kinds work the other
 * way round as well: their FreshItem derives the value or the aim from where targetConnect stands.
 */
#include "gameplay/parts/joint_item_kinds.h"

#include "engine/core/core.h"

namespace JointItems {

COMPONENT(MoveLocalItem, JointItem);
COMPONENT(RotateLocalItem, JointItem, FIELDS(unlimit), METHODS(ToggleUnlimit));
COMPONENT(ConnectedItem, JointItem, FIELDS(targetConnect));
COMPONENT(ScaleLocalItem, ConnectedItem, FIELDS(unitLength));
COMPONENT(LineItem, ConnectedItem, FIELDS(initLength), METHODS(CaculateLineItemLimit));
COMPONENT(TowardSupportItem, ConnectedItem, FIELDS(rotationAdjust, rotationAdjustValue),
          METHODS(TowardLookAtForward));

void MoveLocalItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  itemRoot->SetLocalPosition(actionCurrentValue);
  FreshConnectedItem();
}

void RotateLocalItem::SetCurrentValue(float value) {
  // With limits of -180 and 180, an endless turn to 190 comes out as -170. Otherwise the base
  // class stops it at the limit.
  JointItem::SetCurrentValue(CheckRotationLoop() ? actionLimit.x + engine::Wrap(value - actionLimit.x, 360)
                                                 : value);
  itemRoot->SetLocalAngles(actionCurrentValue);
  FreshConnectedItem();
}

bool RotateLocalItem::CheckEndActionFlag(float& value, float LowLimit, float highLimit) const {
  return !CheckRotationLoop() && JointItem::CheckEndActionFlag(value, LowLimit, highLimit);
}

void RotateLocalItem::SetTargetValue(float value, bool immediatelyFlag) {
  // An endless turn reaches no end, so a travel to a set target would not finish with the flag on.
  if (!immediatelyFlag) unlimit = false;
  JointItem::SetTargetValue(value, immediatelyFlag);
}

void RotateLocalItem::SetActionDirection(int targetDirection, float newTargetValue) {
  // SetTargetValue stores the target before it gets here, so its travels do not count as new and
  // stay limited. A direction given with a different target does.
  if (Length() == 360 && newTargetValue != targetValue) unlimit = true;
  JointItem::SetActionDirection(targetDirection, newTargetValue);
}

float ConnectedItem::DistanceToConnection() const {
  const engine::Vec3 targetPointLocalPosition =
      LocalScalePositionToNormalScale(itemRoot->ToLocal(targetConnect->Position()));
  return engine::Length(targetPointLocalPosition);
}

void ScaleLocalItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  itemRoot->SetLocalScale(actionCurrentValue);
  FreshConnectedItem();
}

void ScaleLocalItem::FreshItem() {
  if (GetCurrentValue() == 0) SetCurrentValue(1);  // nothing can be measured along an axis of no length
  // A distance of 6 with a unit length of 2 asks for scale 3, which is then clamped to the limits.
  SetCurrentValue(DistanceToConnection() / unitLength);
}

void LineItem::CaculateLineItemLimit() {
  actionLimit = engine::Vec2(initLength);
  // A length of 5 with stages of 3 and 4 gives limits of 5 and 12. At 8.5 the item stands at 50
  // percent, so its stages extend by 1.5 and 2.
  for (const auto& stage : connectedItems) actionLimit.y += stage->Length();
}

void LineItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  for (const auto& stage : connectedItems) stage->SetPercentValue(GetPercentValue());
}

void LineItem::FreshItem() {
  if (targetConnect) SetCurrentValue(DistanceToConnection());
}

void TowardSupportItem::OnReset() {
  if (object->Parent())
    targetConnect = object->Parent()->Child(engine::ReplaceAll(object->name, "Root", "Target"));
  JointItem::OnReset();
}

void TowardSupportItem::TowardLookAtForward() {
  if (!targetConnect) return;
  itemRoot->LookAt(targetConnect->Position(), itemRoot->Up());
  if (rotationAdjust) itemRoot->TurnLocally(rotationAdjustValue);
  // Copied last, so that the other half gets the adjustment too.
  targetConnect->SetRotation(itemRoot->Rotation());
}

void TowardSupportItem::FreshItem() {
  // Aims first, because the connected items refreshed next may depend on this rotation.
  TowardLookAtForward();
  JointItem::FreshItem();
}

}  // namespace JointItems
