#include "gameplay/missions/selling_director.h"

#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/missions/guidance.h"
#include "gameplay/missions/selling_goods.h"
#include "gameplay/missions/selling_stops.h"
#include "shell/messages/notification_center.h"

namespace gameplay {
namespace {

constexpr float kCheerSeconds = 1;  // the last customer's, before the level ends

}  // namespace

COMPONENT(SellingDirector, MissionNode, FIELDS(round, control), METHODS(ParkComplete, SellOK, DetectMoney));

void SellingDirector::MissionStart() {
  MissionNode::MissionStart();
  for (const char* message : {"ParkComplete", "SellOK", "DetectMoney"})
    shell::Hub()->AddObserver(this, message);
  MakeControls();
  round->object->SetActive(true);
}

void SellingDirector::MakeControls() {
  bed_ = engine::FindByType<GoodTriger>();
  for (const auto& good : engine::FindAllByType<GoodItem>()) {
    const auto copy = engine::Instantiate(control, {control->object->Parent()});
    copy->goodTriger = bed_;
    copy->goods = good->object;
    copy->object->SetActive(true);
    controls_.push_back(copy);
  }
}

void SellingDirector::OnFrame() {
  if (isActive && !round->list.empty())
    CarParkGameRule::single()->ingameMission->mainTarget = {round->GetNowMission()};
}

// A stop posts before it counts as reached, and a lost good posts before it is gone.
engine::Routine SellingDirector::ServeNextFrame() {
  co_await engine::NextFrame();
  if (offered_ && offered_->goods) co_return;
  control->SetOffered(false);  // the hints are shared, and outlive the control of a lost good
  const auto stop = round->GetNowMission()->Get<SellGoodMission>();
  if (stop->step == 1 && !stop->isOver) Serve(stop);
}

void SellingDirector::Serve(const engine::Ref<SellGoodMission>& stop) {
  offered_ = ControlFor(stop->goodName);
  if (!offered_) return stop->SetNoGetGood();
  offered_->mission = stop;
  offered_->Get<engine::Image>()->sprite = stop->peopleThink->sprite;
  offered_->SetOffered(true);
}

// Controls are made when the round begins, so a good put on the bed later has none and cannot be offered.
engine::Ref<SellGoodsUICtrl> SellingDirector::ControlFor(const std::string& key) const {
  if (!bed_->FingNeedGoods(key)) return {};
  for (const auto& good : bed_->goods) {
    if (!good || good->Get<GoodItem>()->key != key) continue;
    const auto control =
        std::ranges::find_if(controls_, [&](const auto& each) { return each && each->goods == good; });
    if (control != controls_.end()) return *control;
    engine::LogWarning("{} has no control to sell it by, and is passed over", good->Path());
  }
  return {};
}

void SellingDirector::SellOK() {
  ++sold_;
  round->ChangeNextMission();
}

void SellingDirector::DetectMoney() {
  if (sold_ == 0) return;
  CallLater(kCheerSeconds, [this] {
    CarParkGameRule::single()->ingameMission->mainTarget.clear();
    MissionComplete();
  });
}

}  // namespace gameplay
