/*
 * Burns fuel while the throttle is used and gives it back by the wall clock outside the driving
 * scene. OilUseCheck sets decreaseOil each frame in free drive, and the Burn routine of OilAdder
 * reads it once a second and takes fuel away. When the tank runs dry, OilAdder posts "OnBuyOil",
 * OiShowlPanel spawns the dialog, and its reward goes through WatchADsdPlayerLife.
 */
#include "meta/economy/fuel.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "gameplay/level/car_park_game_rule.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "shell/scenes/loading.h"
#include "shell/time/wall_stamp.h"
#include "shell/util/singletons.h"

namespace meta {

using shell::Player;

COMPONENT(OilAdder, services::SDKComponent, FIELDS(waitTimeToCheckDecreaseOil), METHODS(DelayPost));
COMPONENT(OiShowlPanel, engine::Component, FIELDS(pesentText, remainText, pesentImage, clickBtn),
          METHODS(FreshData, OnBuyOil));
COMPONENT(OilAddCanvas1, RefillDialog, FIELDS(watchAdAwardPesent, watchAdAwardPesentText, garageButton),
          METHODS(OnGarage));
COMPONENT(OilUseCheck, engine::Component, FIELDS(oilAxis));

namespace {

bool IsDrivingScene() { return engine::SceneName() == "ingame"; }

}  // namespace

engine::Ref<OilAdder> OilAdder::GetSington() { return shell::NamedSingleton<OilAdder>("OilAdderSington"); }

float OilAdder::OilPesent() {
  // The level can be below zero after the last burning tick, hence the floor. With MaxOil at 50, a
  // level of 20 reads as 40.
  const float oil = std::max(Player()->gameOil.Get(), 0.f);
  return Player()->MaxOil == 100 ? std::min(oil, 100.f) : engine::InverseLerp(0, Player()->MaxOil, oil) * 100;
}

bool OilAdder::OilIsFull() { return Player()->gameOil >= Player()->MaxOil; }
bool OilAdder::CanAddOil() { return !IsDrivingScene(); }

void OilAdder::AddPlayerLife(float units) {
  if (CanAddOil()) WatchADsdPlayerLife(units);
}

void OilAdder::WatchADsdPlayerLife(float units) {
  if (!OilIsFull()) Player()->gameOil = std::min<float>(Player()->gameOil + units, Player()->MaxOil);
}

void OilAdder::OnFirstFrame() {
  // Seconds for one unit: an oilAddTime of 3600 and a MaxOil of 100 give 36.
  oneLifeWaitTime = Player()->oilAddTime / Player()->MaxOil;
  timer_.Start(oneLifeWaitTime);
  Run(Burn());
}

// Outside the driving scene and below a full tank, the units that fell due are added. Elsewhere a stamp that
// falls due only starts a new interval: nothing is owed for the time spent driving or full.
void OilAdder::OnFrame() {
  const bool refilling = CanUpdateOil();
  const RefillTimer::Due due = timer_.TakeDueUnits();
  if (refilling) AddPlayerLife(static_cast<float>(due.units));
  const float toFull = (Player()->MaxOil - Player()->gameOil) * oneLifeWaitTime;
  if (!refilling) {
    remainAddoilTime = toFull;
  } else if (!due.late) {
    // A late wait can lie hours below zero, so the previous figure is kept for that frame.
    remainAddoilTime = due.wait + toFull;
  }
}

engine::Routine OilAdder::Burn() {
  // Units per tick, not a time: MaxOil 100, oilUseEmptyTime 200 and a factor of 1 give 0.5. It is
  // worked out once, and the factor does not change the one-second tick below.
  const float decreaseTime = Player()->MaxOil / Player()->oilUseEmptyTime * waitTimeToCheckDecreaseOil;
  for (;;) {
    co_await engine::GameSeconds(1);
    if (decreaseOil) DecreasePLayerLife(decreaseTime);
  }
}

void OilAdder::DecreasePLayerLife(float units) {
  const bool hadFuel = Player()->gameOil > 0;
  Player()->gameOil = hadFuel ? Player()->gameOil - units : 0;
  // A tick with fuel arms the flag and an empty one clears it, so a dry tank does not post on
  // every tick. From 0.3 at 0.5 a tick, the level goes to -0.2, and the next tick sets 0 and
  // posts.
  if (std::exchange(postOnBuyOil, hadFuel) && !hadFuel) CallLater("DelayPost", 0.3f);
}

void OilAdder::DelayPost() { shell::Hub()->PostNotification(this, "OnBuyOil"); }

void OiShowlPanel::OnFirstFrame() {
  shell::Hub()->AddObserver(this, "OnBuyOil");
  OilAdder::GetSington();  // also when hidden: it collects the refill that was earned while away
  if (!shell::ModeInfo::GetSington()->IsInFreeMode()) object->SetActive(false);
}

void OiShowlPanel::FreshData() {
  remainText->text = shell::CountdownText(OilAdder::GetSington()->remainAddoilTime);
  pesentText->text = fmt::format("{}%", static_cast<int>(OilAdder::OilPesent()));
  pesentImage->SetFillAmount(OilAdder::OilPesent() / 100);
}

void OiShowlPanel::OnBuyOil() {
  tween::After(this, 0.1f, [] {
    if (!engine::FindByType<OilAddCanvas1>()) engine::Spawn("BuyOilPanel");
  });
}

void OilAddCanvas1::OnFirstFrame() {
  RefillDialog::OnFirstFrame();
  if (watchAdAwardPesentText) watchAdAwardPesentText->text = fmt::format("{}%", watchAdAwardPesent);
}

void OilAddCanvas1::CheckBuyState() {
  RefillDialog::CheckBuyState();
  garageButton->SetActive(IsDrivingScene());
}

void OilAddCanvas1::OnClose() {
  // Arms the offer again, since a player who declines stays on an empty tank, where no tick would
  // do it.
  OilAdder::GetSington()->postOnBuyOil = true;
  RefillDialog::OnClose();
}

void OilAddCanvas1::OnGarage() { shell::Loading::LoadScene("Garage"); }

void OilUseCheck::OnFirstFrame() { isUserOil = gameplay::CarParkGameRule::single()->isFreeMode; }

void OilUseCheck::OnFrame() {
  if (isUserOil) CheckUse();
}

void OilUseCheck::OnDisabled() {
  // OnFrame no longer runs to clear the flag, and Burn would go on taking fuel.
  if (const auto timer = engine::Remembered<OilAdder>()) timer->decreaseOil = false;
}

void OilUseCheck::CheckUse() {
  if (!throttle_) throttle_ = FindThrottle();
  if (throttle_) throttle_->cut = OilAdder::OilPesent() <= 0;
  // Touching the cut throttle still counts as use: Burn must keep ticking on the empty tank for
  // the offer to be posted.
  const bool pressedInVain =
      throttle_ && throttle_->cut && throttle_->object->GetInParents<engine::DPad>()->IsTouched();
  OilAdder::GetSington()->decreaseOil = engine::Input().ControlAxis(oilAxis) != 0 || pressedInVain;
}

engine::Ref<engine::DPadAxis> OilUseCheck::FindThrottle() const {
  for (const auto& direction : engine::FindAllByType<engine::DPadAxis>()) {
    if (direction->axisName == oilAxis) return direction;
  }
  return {};
}

}  // namespace meta
