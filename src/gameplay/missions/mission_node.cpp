/*
 * Runs a mission as a chain of sibling nodes in the object tree. A start marks the node active,
 * starts its children if it is a parent, and may complete at once; a completion can complete the
 * parent too, and then jumps to a sibling. These calls nest, so a row of auto-completing nodes
 * runs through within the first one's start.
 */
#include "gameplay/missions/mission_node.h"

#include <memory>

#include "engine/core/core.h"

namespace gameplay {

ENUM(MissionNode::JumpType, NEXT, BACK, JUMP);
COMPONENT(MissionNode, EasyPrefabExData,
          FIELDS(isParent, isParallel, isAutoComplete, isCompleteParent, nodeName, isActive, jumpType,
                 JumpTo),
          METHODS(MissionInit, MissionStart, MissionComplete));

void MissionNode::StartNodeOn(const engine::Ref<engine::Object>& holder) {
  const auto node = holder ? holder->Get<MissionNode>() : nullptr;
  if (!node) return;
  // Take two auto-completing siblings, 0 set to NEXT and 1 set to BACK: starting 0 starts 1, which
  // comes back to 0 while its flag is still up.
  if (node->starting_)
    return engine::LogError("{} is started again from its own start", node->object->Path());
  node->starting_ = true;  // lowered again also when the start throws
  const std::unique_ptr<bool, void (*)(bool*)> lower(&node->starting_, [](bool* flag) { *flag = false; });
  node->MissionStart();
}

void MissionNode::OnFirstFrame() {
  if (!isActive) MissionInit();  // an earlier sibling may have started it in this very frame
}

void MissionNode::MissionStart() {
  isActive = true;
  object->name = nodeName + "--Running...";
  if (isParent) {
    for (int child = 0; child < (isParallel ? object->ChildCount() : 1); ++child)
      StartNodeOn(object->Child(child));
  }
  if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
  object->name = nodeName + "--Done";
  isActive = false;
  // The parent's whole completion, with its own jump, runs before this node's jump.
  if (const auto parent = object->Parent()->Get<MissionNode>(); parent && isCompleteParent)
    parent->MissionComplete();
  MissionJump();
}

void MissionNode::MissionJump() {
  // JumpTo is an index among the siblings, not an offset: from index 2, BACK starts 1, NEXT starts
  // 3, and JUMP with JumpTo 0 starts 0.
  const int own = object->SiblingIndex();
  StartNodeOn(object->Parent()->Child(jumpType == JumpType::JUMP   ? JumpTo
                                      : jumpType == JumpType::BACK ? own - 1
                                                                   : own + 1));
}

void MissionNode::GetExData() {
  EasyPrefabExData::GetExData();
  dataList.push_back({"jumpType", "MissionNode+JumpType", engine::EnumName(jumpType)});
  RegisterValue(JumpTo, "JumpTo");
  RegisterValue(isParent, "isParent");
  RegisterValue(isParallel, "isParallel");
  RegisterValue(isAutoComplete, "isAutoComplete");
  RegisterValue(isCompleteParent, "isCompleteParent");
  RegisterValue(nodeName = object->name, "nodeName");
}

void MissionNode::SetExData(const ExDataList& list) {
  EasyPrefabExData::SetExData(list);
  for (const EasyPrefabsStringData& entry : list) {
    if (entry.Name == "jumpType") jumpType = engine::ParseEnum<JumpType>(entry.value).value_or(jumpType);
  }
}

}  // namespace gameplay
