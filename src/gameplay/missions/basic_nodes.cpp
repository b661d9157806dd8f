/*
 * Implements the simple links of a mission chain, which start, wait, show a card, place the
 * vehicle or win the level. A node overrides MissionStart or MissionComplete and calls the base
 * version for the common part. Nodes reach the rest of the level through hub messages and through
 * CarParkGameRule::single(), whose arrow targets WaitNode edits. The card nodes stop the whole
 * game by the time scale and let it run again when they complete.
 */
#include "gameplay/missions/basic_nodes.h"

#include "engine/core/core.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/tip.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/triggers/parking.h"
#include "shell/messages/notification_center.h"
#include "shell/time/time_manager.h"
#include "shell/util/singletons.h"

namespace gameplay {

COMPONENT(NodeStart, MissionNode);
COMPONENT(NoUseNode, MissionNode);
COMPONENT(SuccessNode, MissionNode);
COMPONENT(CompleteLevelNode, SuccessNode);
COMPONENT(WaitNode, MissionNode, FIELDS(shown, message, hideWhenDone, isTarget));
COMPONENT(TipCardNode, MissionNode, FIELDS(tip, delayTime, readOver), METHODS(ShowTip));
COMPONENT(TipNode, TipCardNode);
COMPONENT(TriggerTipNode, TipCardNode, FIELDS(areaTrigger, DoOnce));
COMPONENT(SetCarPositionNode, MissionNode, FIELDS(view), METHODS(SetCarPosition));
COMPONENT(NodeCalculate, engine::Component, FIELDS(sum, currnum, showtext), METHODS(SumNode, NodeChange));

void NodeStart::OnFirstFrame() {
  MissionInit();
  MissionStart();
  CallLater("MissionComplete", 0.1f);
}

void NoUseNode::MissionStart() {
  MissionNode::MissionStart();
  MissionComplete();
}

void SuccessNode::MissionStart() {
  MissionNode::MissionStart();
  // CarParkGameRule observes this message and begins the win on it.
  shell::Hub()->PostNotification(this, "MissionComplete");
}

void CompleteLevelNode::MissionStart() {
  SuccessNode::MissionStart();
  MissionComplete();
}

void WaitNode::MissionStart() {
  MissionNode::MissionStart();
  if (shown) shown->SetActive(true);
  // Without a message the node completes before it is listed, so the arrow never points at an
  // object that nothing waits for.
  if (message.empty()) return MissionComplete();
  ListAsTarget(true);

  shell::Hub()->Listen(this, message, [this] {
    // The message can come at a time when this node is not running, and then it must not complete
    // it.
    if (isActive) MissionComplete();
  });
}

void WaitNode::MissionComplete() {
  ListAsTarget(false);
  if (shown && hideWhenDone) shown->SetActive(false);
  MissionNode::MissionComplete();
}

void WaitNode::ListAsTarget(bool listed) {
  const auto rule = CarParkGameRule::single();
  // The call also comes from OnDisabled, when the rule or its mission may not be there.
  if (!rule || !rule->ingameMission) return;
  // Erasing first keeps the object in the list at most once, even when the node is started again.
  std::erase(rule->ingameMission->mainTarget, shown);
  if (listed && isTarget && shown) rule->ingameMission->mainTarget.push_back(shown);
}

void TipCardNode::MissionInit() {
  MissionNode::MissionInit();
  tip->SetActive(false);
}

void TipCardNode::ShowTip() {
  tip->SetParent(nullptr);
  tip->SetActive(true);
  shell::TimeManager::SetScale(0);
  tween::After(this, kTipReadingSeconds, [this] { readOver = true; });
}

void TipCardNode::OnFrame() {
  if (!readOver || !WantsTipGone()) return;
  // Cleared before completing, so that a tap in a later frame does not complete the node a second
  // time.
  readOver = false;
  MissionComplete();
}

void TipCardNode::MissionComplete() {
  tip->SetActive(false);
  tip->SetParent(object);
  // The speed is restored before the base completes, so that anything this sets off can stop the
  // game again without being overruled.
  shell::TimeManager::SetScale(1);
  MissionNode::MissionComplete();
}

void TipNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(delayTime, "delayTime");
}

// Its children or its own completion may have run within the base start, and it runs on until its card is
// read.
void TipNode::MissionStart() {
  MissionNode::MissionStart();
  isActive = true;
  object->name = nodeName + "--Running...";
  CallLater("ShowTip", delayTime);
}

void TipNode::ShowTip() {
  engine::LogInfo("ShowTip");
  TipCardNode::ShowTip();
}

void TriggerTipNode::OnFrame() {
  if (DoOnce && areaTrigger->hitCount > 0) {
    // The vehicle stays in the area for many frames, and without this each of them would schedule
    // the card anew.
    DoOnce = false;
    CallLater("ShowTip", delayTime);
  }
  // The base still has to run each frame, since it is what closes the card.
  TipCardNode::OnFrame();
}

void SetCarPositionNode::OnFirstFrame() {
  MissionInit();
  MissionStart();
}

void SetCarPositionNode::MissionStart() {
  MissionNode::MissionStart();
  CallLater("SetCarPosition", 0.1f);
}

void SetCarPositionNode::SetCarPosition() {
  // The rule and its userCar must be set by the time the delay is over.
  CarParkGameRule::single()->userCar->object->SetPose(object->Position(), object->Rotation());
  MissionComplete();
}

engine::Ref<NodeCalculate> NodeCalculate::GetInstance() { return shell::FindSingleton<NodeCalculate>(); }

void NodeCalculate::Show(int done, int all) {
  // The arguments store the new counts while they are printed. Two SumNode calls from 0/0 give
  // 0/2, and a NodeChange then gives 1/2.
  showtext->text = fmt::format("{}/{}", currnum = done, sum = all);
}

}  // namespace gameplay
