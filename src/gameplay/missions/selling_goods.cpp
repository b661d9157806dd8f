/*
 * Tracks the loose goods on a load bed and carries out their sale. GoodTriger lists the goods as
 * they enter and leave its space, and each SellGoodsUICtrl watches that list for its own good. A
 * tap throws the good in two tweens, after which it is destroyed and "SellOK" is posted. A control
 * goes once its good has been off the bed for over two seconds, whether the good was sold or fell
 * off. The fruit icons are separate and count the names in a vehicle's record.
 */
#include "gameplay/missions/selling_goods.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/missions/selling_stops.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kEmptyBedSeconds = 4;
// This has to outlast the throw of 0.3 + 0.2 seconds: a good in flight may already be off the bed,
// and its control must live until BuyOver.
constexpr float kLostGoodSeconds = 2;
constexpr const char* kLossTween = "YouLoseGoods";

bool IsGood(const engine::Collider& collider) { return collider.object->name == "good"; }

}  // namespace

COMPONENT(GoodItem, engine::Component, FIELDS(key), METHODS(SetToDy));
COMPONENT(GoodTriger, engine::Component, FIELDS(totleGoods, goods));
COMPONENT(SellGoodsUICtrl, engine::Component, FIELDS(goodTriger, goods, mission, tip, arrows, money),
          METHODS(OnBuy));
COMPONENT(TopToSell, engine::Component, FIELDS(obj));
COMPONENT(FruitsIcon, engine::Component, FIELDS(img_icon, txt_number, goodsName, count),
          METHODS(Clear, AddOne));
COMPONENT(FruitsBar, engine::Component, FIELDS(icons));

void GoodItem::OnFirstFrame() {
  object->SetParent(nullptr);
  data = shell::GameDataExtensions::TryGetCustom<shell::GoodInfoData>(key);
  // A key without a record leaves data empty and money at 0.
  if (data) money = data->money;
  CallLater("SetToDy", 0.1f);
}

void GoodItem::SetToDy() { Get<engine::RigidBody>()->SetKinematic(false); }

bool GoodTriger::IsInList(const Ref<Object>& good) const { return good && engine::Holds(goods, good); }

std::vector<std::string> GoodTriger::GetNowFruits() const {
  std::vector<std::string> names;
  for (const auto& good : goods) {
    if (good) names.push_back(good->Get<GoodItem>()->data->sceneName);
  }
  return names;
}

Ref<Object> GoodTriger::FingNeedGoods(const std::string& key) {
  // The loop reads each entry unchecked, so dead references have to go first.
  DropMissing();
  for (const auto& good : goods) {
    if (good->Get<GoodItem>()->key == key) return good;
  }
  return nullptr;
}

void GoodTriger::DropMissing() {
  std::erase_if(goods, [](const Ref<Object>& good) { return !good; });
}

void GoodTriger::OnEntered(engine::Collider& other) {
  if (IsGood(other) && !IsInList(other.object)) goods.emplace_back(other.object);
}

void GoodTriger::OnLeft(engine::Collider& other) {
  if (!IsGood(other)) return;
  std::erase(goods, other.object);
  DropMissing();
  // A sold good leaves the bed under the tween from OnBuy and is no loss; one that falls off has
  // no such tween.
  const bool isThrown = tween::IsTweening(Ref<Object>(other.object));
  if (!isThrown && !shell::UITween::GetIsTweening(kLossTween)) shell::UITween::ShowTween(kLossTween);
}

void GoodTriger::OnFrame() {
  if (isOver) return;
  // A listed good resets the count, and isOver ends this method's work, so the notice is posted
  // once.
  noGoodTime = goods.empty() ? noGoodTime + engine::Time().step : 0;
  isOver = noGoodTime > kEmptyBedSeconds;
  if (isOver) shell::Hub()->PostNotification(this, "GoodsOver");
}

void SellGoodsUICtrl::SetOffered(bool offered) {
  tip->SetActive(offered);
  arrows->SetActive(offered);
  Get<engine::Image>()->SetEnabled(offered);
  Get<engine::Button>()->SetEnabled(offered);
}

void SellGoodsUICtrl::OnBuy() {
  SetOffered(false);
  // As triggers on a kinematic body, the colliders let the tweens carry the good without it
  // bumping into things or falling.
  for (const auto& collider : goods->GetAllInChildren<engine::Collider>()) collider->SetTrigger(true);
  goods->Get<engine::RigidBody>()->SetKinematic(true);
  engine::Sounds().Play("GetGood");

  const Vec3 from = goods->Position(), to = mission->getTarget->Position();
  // The top of the arc lies over the midpoint, raised by half the distance in z: a throw from z 0
  // to z 6 peaks 3 above it.
  const Vec3 top = (from + to) / 2.f + engine::kUp * (std::abs(from.z - to.z) / 2);
  tween::Move(goods, top, 0.3f).Ease(tween::Ease::Linear).OnComplete(this, [this] { sendGoodStage2(); });
  tween::RotateInWorld(goods, Vec3(0), 0.5f).Ease(tween::Ease::Linear);
}

void SellGoodsUICtrl::sendGoodStage2() {
  tween::Move(goods, mission->getTarget->Position(), 0.2f).Ease(tween::Ease::Linear).OnComplete(this, [this] {
    BuyOver();
  });
}

void SellGoodsUICtrl::BuyOver() {
  goods->Destroy();
  shell::Hub()->PostNotification(this, "SellOK");
  mission->SetGetGood();
}

void SellGoodsUICtrl::OnFrame() {
  outTime = goodTriger->IsInList(goods) ? 0 : outTime + engine::Time().step;
  if (outTime <= kLostGoodSeconds) return;
  // The director answers a frame later, when this good is gone, and looks for another one if the
  // customer is still waiting.
  shell::Hub()->PostNotification(mission, "ParkComplete");
  if (goods) goods->Destroy();
  object->Destroy();
}

void TopToSell::OnFirstFrame() {
  if (shell::Player()->nowlevel == 1) obj->SetActive(true);
}

void FruitsIcon::Show(int number) {
  count = number;
  img_icon->color = count == 0 ? engine::kBlack : engine::kWhite;
  txt_number->text = fmt::format("x{}", count);
}

void FruitsBar::FreashIcon(const shell::CarData& car) {
  for (const auto& icon : icons) {
    // Counting restarts from 0, and a repeated name counts each time: a name listed twice shows
    // x2, and one that is not listed shows a black x0.
    icon->Clear();
    for (const std::string& name : car.goodsList.Get()) {
      if (name == icon->goodsName) icon->AddOne();
    }
  }
}

}  // namespace gameplay
