#pragma once

#include "gameplay/missions/mission_node.h"

namespace engine {
class Text;
}

namespace gameplay {

class ParkTriger;

/// Begins the chain on the layout's first frame.
class NodeStart : public MissionNode {
  void OnFirstFrame() override;
};

/// Completes at once.
class NoUseNode : public MissionNode {
 public:
  void MissionStart() override;
};

/// Wins the level, and stays running.
class SuccessNode : public MissionNode {
 public:
  void MissionStart() override;
};

/// Wins the level, and completes. It keeps the name it was made with until it is started.
class CompleteLevelNode : public SuccessNode {
 public:
  void MissionStart() override;

 private:
  void OnFirstFrame() override {}
};

/// Shows an object when it is started, and completes on a hub message or, without one, at once.
class WaitNode : public MissionNode {
 public:
  engine::Ref<engine::Object> shown;
  std::string message;
  bool hideWhenDone = false;
  bool isTarget = true;  ///< the arrow points at `shown` meanwhile

  void MissionStart() override;
  void MissionComplete() override;

 private:
  void OnDisabled() override { ListAsTarget(false); }
  void ListAsTarget(bool listed);
};

/// The base of the nodes that stop the game under a tip card until it is tapped away.
class TipCardNode : public MissionNode {
 public:
  engine::Ref<engine::Object> tip;
  float delayTime = 1;
  bool readOver = false;  ///< a tap may close the card

  void MissionInit() override;
  void MissionComplete() override;
  virtual void ShowTip();

 protected:
  void OnFrame() override;
};

/// Shows its card shortly after it is started. Until then it keeps its name, and its card as it was saved.
class TipNode : public TipCardNode {
 public:
  void GetExData() override;
  void MissionStart() override;
  void ShowTip() override;

 private:
  void OnFirstFrame() override {}
};

/// Shows its card shortly after the vehicle first stands in an area, started or not.
class TriggerTipNode : public TipCardNode {
 public:
  engine::Ref<ParkTriger> areaTrigger;
  bool DoOnce = true;

 private:
  void OnFrame() override;
};

/// Starts itself, and moves the vehicle onto its own pose.
class SetCarPositionNode : public MissionNode {
 public:
  engine::Ref<engine::Object> view;

  void MissionStart() override;
  void SetCarPosition();

 private:
  void OnFirstFrame() override;
};

/// Shows how many of some nodes are done.
class NodeCalculate : public engine::Component {
 public:
  int sum = 0, currnum = 0;
  engine::Ref<engine::Text> showtext;

  static engine::Ref<NodeCalculate> GetInstance();
  void SumNode() { Show(currnum, sum + 1); }
  void NodeChange() { Show(currnum + 1, sum); }

 private:
  void OnFirstFrame() override { Show(currnum, sum); }
  void Show(int done, int all);
};

}  // namespace gameplay
