#pragma once

#include "meta/menus/panel_stack.h"

namespace engine {
class Button;
}

namespace meta {

/// The bar over the menus, whose buttons open the daily bonus, the settings and the coin shop.
class TopBarW : public MenuPanel {
 public:
  engine::Ref<shell::ThreeStateButton> settingButton, dailyButton;
  engine::Ref<engine::Button> cashButton;

  void OnDailyClick();
  void OnSettingClick();
  void OnShopClick();
  void OnCashClick() { OnShopClick(); }
  void OnBack();
  void SetAllUnchoosed();
  void FreshRedPointSymbol();
  /// Takes a panel that has hidden itself off the stack.
  void ChechTweenOverButtonState();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void Toggle(shell::ThreeStateButton& button, const Plumeo::Widget::WidgetPushData& panel);
  void ShowDailyLight();
};

}  // namespace meta
