#pragma once

#include "gameplay/missions/mission_node.h"

namespace gameplay {

class GoodTriger;
class SellGoodMission;
class SellGoodsUICtrl;
class SellLevelMission;

/// Leads a selling round: at each stop it offers the wanted good or turns the customer away. It completes
/// after the last stop, if anything was sold.
class SellingDirector : public MissionNode {
 public:
  engine::Ref<SellLevelMission> round;
  engine::Ref<SellGoodsUICtrl> control;  ///< inactive; copied for each good

  void MissionStart() override;
  // The hub's messages.
  void ParkComplete() { Run(ServeNextFrame()); }
  void SellOK();
  void DetectMoney();

 private:
  void OnFrame() override;
  void MakeControls();
  engine::Routine ServeNextFrame();
  void Serve(const engine::Ref<SellGoodMission>& stop);
  /// The control of a good of that kind on the bed, if one can be offered.
  engine::Ref<SellGoodsUICtrl> ControlFor(const std::string& key) const;

  engine::Ref<GoodTriger> bed_;
  std::vector<engine::Ref<SellGoodsUICtrl>> controls_;
  engine::Ref<SellGoodsUICtrl> offered_;
  int sold_ = 0;
};

}  // namespace gameplay
