/*
 * Turns the state of the running level into text, panels and tweens. Each frame it draws the
 * rule's clock, while CarParkGameRule calls in to open the pause, fail and win panels and to hand
 * over the reward figures. The link runs both ways: the rule's isFreeMode picks the pause panel,
 * and showing or hiding the dinosaur's controls writes isDinosaurState back into the rule, which
 * changes what its camera button does.
 */
#include "gameplay/level/car_park_ui_ctrl.h"

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/tweens.h"
#include "gameplay/level/car_park_game_rule.h"
#include "shell/messages/notification_center.h"
#include "shell/ui/state_buttons.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {

using engine::ToText;
using shell::UITween;

COMPONENT(CarParkUICtrl, engine::Component,
          FIELDS(gameRule, gameTimeText, bestTime, goodText, infoText, infoText1, pause, freePause, win, fail,
                 starBonue, timeBonus, otherBonus, totalBonus, starInfo, timeInfo, otherInfo, moneybar,
                 nowGetMoneytxt, moneyEffectIamges, effextMovetarget, blackmask, isShowFail, dinosaurContral,
                 carcontral, ploughPessentImage, ploughText, freeModeText),
          METHODS(ShowInfo, FreashCtrl, openDinosaurContral, closeDinosaurContral, closeCarContral,
                  openCarContral));

void CarParkUICtrl::OnCreated() { shell::SetActiveIfSet(blackmask, true); }

void CarParkUICtrl::OnFirstFrame() {
  if (blackmask) CallLater(1, [this] { blackmask->Destroy(); });
}

void CarParkUICtrl::OnFrame() { gameTimeText->text = GetTimeString(gameRule->time); }

std::string CarParkUICtrl::GetTimeString(float seconds) {
  const auto twoDigits = [](int number) {
    // The sign is written apart from the number so that the padding counts digits only: -5 gives
    // "-05", where {:02} alone would give "-5".
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
  };
  // Converting a float that does not fit an int is undefined, hence the clamp first. The fraction
  // is cut off, so 754.9 becomes 754 and reads "12:34".
  const int whole = static_cast<int>(engine::Clamp(seconds, -1e6f, 1e6f));
  return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

void CarParkUICtrl::ShowInfo(const std::string& text) {
  infoText->text = infoText1->text = text;
  UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::OpenFail() {
  // The flag is not cleared again here, so a further call neither reopens the panel nor replays
  // its tween.
  if (std::exchange(isShowFail, true)) return;
  fail->SetActive(true);
  UITween::ShowTween("Fail");
}

void CarParkUICtrl::OpenWin() {
  win->SetActive(true);
  UITween::ShowTween("win");
}

engine::Ref<engine::Object> CarParkUICtrl::PausePanel() const {
  return gameRule->isFreeMode ? freePause : pause;
}
const char* CarParkUICtrl::PauseTween() const { return gameRule->isFreeMode ? "FreePause" : "Pause"; }

void CarParkUICtrl::OpenPause() {
  // A resume less than a second ago has left a timer that would switch the panel off; without this
  // it would vanish from a game that is paused again.
  pauseClosing_.Kill();
  PausePanel()->SetActive(true);
  PausePanel()->GetOrAdd<engine::CanvasGroup>()->takesHits = true;
  UITween::ShowTween(PauseTween());
}

// The game runs again from the moment of the resume, so the panel, shrinking away, lets the keys and taps
// meant for the controls reach them.
void CarParkUICtrl::ClosePause() {
  FreashCtrl();
  PausePanel()->GetOrAdd<engine::CanvasGroup>()->takesHits = false;
  UITween::HideTween(PauseTween());
  pauseClosing_.Kill();
  // The panel stays active for a second so that the hiding tween can be seen, and only then goes
  // off.
  pauseClosing_ = tween::After(this, 1, [this] { PausePanel()->SetActive(false); });
}

void CarParkUICtrl::FreashCtrl() {
  if (!gameRule->isDinosaurState) shell::Hub()->PostNotification(this, "FreashCtrl");
}

void CarParkUICtrl::ShowDinosaurControls(bool shown) {
  gameRule->isDinosaurState = shown;
  dinosaurContral->SetActive(shown);
}

void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsinfoB,
                               const std::string& timeinfoB) {
  starBonue->text = ToText(starB);
  timeBonus->text = ToText(timeB);
  totalBonus->text = ToText(starB + timeB);
  starInfo->text = starsinfoB;
  timeInfo->text = timeinfoB;
}

void CarParkUICtrl::SetWinInfo(int starB, int timeB, int otherB, const std::string& starsinfoB,
                               const std::string& timeinfoB, const std::string& otherinfoB) {
  // The shorter form fills the star and time lines and a total without the third bonus, so the
  // total is written again after it.
  SetWinInfo(starB, timeB, starsinfoB, timeinfoB);
  otherBonus->text = ToText(otherB);
  totalBonus->text = ToText(starB + timeB + otherB);
  otherInfo->text = otherinfoB;
}

void CarParkUICtrl::SetMoneyBar(int now, int total) {
  tween::Fill(moneybar, engine::InverseLerp(0, static_cast<float>(total), static_cast<float>(now)), 0.3f);
  nowGetMoneytxt->text = fmt::format("{}/{}", now, total);
}

void CarParkUICtrl::ShowMoneyEffect(engine::Vec3 worldPosition) {
  const engine::Vec2 start(engine::Camera::Main()->WorldToScreen(worldPosition));
  float delay = 0;
  for (const auto& coin : moneyEffectIamges) {
    // Coins start transparent because each waits 0.2 seconds longer than the one before, and the
    // waiting ones would otherwise show at the start point. With five coins the last sets off at
    // 0.8 and lands at 1.3 seconds.
    coin->color = engine::kWhite.WithAlpha(0);
    coin->object->SetPosition({start, 0});
    tween::Fade(coin, 1, 0.5f).Ease(tween::Ease::OutExpo).Delay(delay);
    tween::Move(coin->object, effextMovetarget->Position(), 0.5f).Ease(tween::Ease::OutExpo).Delay(delay);
    delay += 0.2f;
  }
}

}  // namespace gameplay
