#pragma once

#include "gameplay/missions/layout_nodes.h"

namespace gameplay {

/// One step of a level's mission. It is started, does its work, completes, and then starts a sibling.
/// Its object's name shows its state. On its first frame it takes its name, unless its kind says otherwise.
class MissionNode : public EasyPrefabExData {
 public:
  /// Which sibling a completion starts.
  enum class JumpType { NEXT, BACK, JUMP };

  bool isParent = false;        ///< starting it starts its first child
  bool isParallel = false;      ///< or all of them
  bool isAutoComplete = false;  ///< completes at the end of its own start
  bool isCompleteParent = false;
  std::string nodeName;
  bool isActive = false;  ///< started, and not completed yet
  JumpType jumpType = JumpType::NEXT;
  int JumpTo = 0;

  void GetExData() override;
  void SetExData(const ExDataList& list) override;
  virtual void MissionInit() { object->name = nodeName; }
  /// An override calls this first.
  virtual void MissionStart();
  /// An override calls this last: it starts the next node.
  virtual void MissionComplete();
  void MissionJump();

 protected:
  void OnFirstFrame() override;

 private:
  /// Starts the node on that object, if it has one. A node that is started again from within its own start
  /// is refused: the layout's nodes would go round for ever.
  static void StartNodeOn(const engine::Ref<engine::Object>& holder);

  bool starting_ = false;
};

}  // namespace gameplay
