/*
 * Keeps the buttons of the bar in step with the panels they open. Toggle either goes back through
 * OnBack or pushes a panel and marks its button, then schedules a check for a panel that has
 * hidden itself meanwhile. The daily light is separate: it follows the claim event and the
 * "FreshRedPointSymbol" notification, after a delay.
 */
#include "meta/economy/top_bar.h"

#include "engine/core/core.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "meta/economy/daily_bonus.h"
#include "shell/messages/notification_center.h"
#include "shell/ui/state_buttons.h"
#include "shell/ui/tweens/ui_tween.h"

namespace meta {

COMPONENT(TopBarW, MenuPanel, FIELDS(settingButton, dailyButton, cashButton),
          METHODS(OnDailyClick, OnSettingClick, OnShopClick, OnCashClick, OnBack, SetAllUnchoosed,
                  FreshRedPointSymbol, ChechTweenOverButtonState));

namespace {

constexpr float kCleanUpDelay = 0.6f;
constexpr float kLightDelay = 3;

}  // namespace

void TopBarW::OnCreated() {
  dailyButton->_button->onClick.Listen(this, [this] { OnDailyClick(); });
  cashButton->onClick.Listen(this, [this] { OnCashClick(); });
  settingButton->_button->onClick.Listen(this, [this] { OnSettingClick(); });
}

void TopBarW::OnFirstFrame() {
  SetAllUnchoosed();
  shell::Hub()->AddObserver(this, "SetAllUnchoosed");
  shell::Hub()->AddObserver(this, "FreshRedPointSymbol");
  DailyBonusControl::OnGetReward().Listen(this, [this] { FreshRedPointSymbol(); });
  ShowDailyLight();
}

void TopBarW::SetAllUnchoosed() {
  dailyButton->SetChoosed(false);
  settingButton->SetChoosed(false);
}

void TopBarW::FreshRedPointSymbol() {
  tween::After(this, kLightDelay, [this] { ShowDailyLight(); });
}

// Stays lit until the ads reward is claimed, even when the plain one has been.
void TopBarW::ShowDailyLight() { dailyButton->SetLight(!DailyBonusControl::HasGotAdsReward()); }

void TopBarW::OnBack() {
  SetAllUnchoosed();
  PopTopPanel();
}

void TopBarW::OnShopClick() {
  SetAllUnchoosed();
  WidgetManager::Instance()->Push({.id = WidgetName::ShopPanle});
}

void TopBarW::OnDailyClick() { Toggle(*dailyButton, {.id = WidgetName::DailyPanel, .lastActive = true}); }

void TopBarW::OnSettingClick() {
  using shell::UITween;
  Toggle(*settingButton, {.id = WidgetName::SettingPanel});
  // Toggle has already changed choosed, so this reads the new state: a panel just opened shows the
  // tween, one just closed hides it.
  settingButton->choosed ? UITween::ShowTween("SettingButton") : UITween::HideTween("SettingButton");
}

void TopBarW::Toggle(shell::ThreeStateButton& button, const Plumeo::Widget::WidgetPushData& panel) {
  if (button.choosed) {
    OnBack();
  } else {
    panel.Push();
    // Clears the other button first, so at most one stays marked.
    SetAllUnchoosed();
    button.SetChoosed(true);
  }
  CallLater("ChechTweenOverButtonState", kCleanUpDelay);
}

void TopBarW::ChechTweenOverButtonState() {
  const auto top = WidgetManager::Instance()->GetTopWidget();
  // An empty stack or a top panel that is still active needs nothing. Otherwise the panel went
  // away without OnBack, so its entry and the button marks are cleared here.
  if (!top || top->object->IsActiveItself()) return;
  WidgetManager::Instance()->SetPopOver(top->Id);
  SetAllUnchoosed();
}

}  // namespace meta
