#pragma once

#include "meta/menus/panel_stack.h"

namespace engine {
class Text;
}

namespace meta {

/// The coin shop as a stacked panel.
class ShopPanel : public MenuPanel {
 public:
  engine::Ref<engine::Object> coins;  ///< shown in a level, which has no top bar

  void showAdshop();
  void hideAdShop();

 private:
  void OnFirstFrame() override;
};

/// A shop panel without behaviour of its own.
class ShopW : public MenuPanel {};

/// Opens and closes the shop panel.
class ShopBtn : public engine::Component {
 public:
  void shopClick() { TogglePanel(WidgetName::ShopPanle); }
};

/// Closes the shop panel. The button under the tween "shopclose" shows in the garage alone.
class CloseShop : public engine::Component {
 public:
  void closeShop() { PopTopPanel(); }

 private:
  void OnFirstFrame() override;
};

/// Pays out the shop's offers, and leads back from the shop's own scene.
class Shop : public engine::Component {
 public:
  engine::Ref<engine::Object> watchADBtn, invalidMask;  ///< either may be left out
  bool isCanWatch = true;

  void Back();
  void closeShop() { PopTopPanel(); }
  void GainCoin(int count);
  void RefreshWatch(bool canWatch);
  void WatchBtn();
};

/// Shows the player's coins, twice a second.
class Coins : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void FreashCoins();
  void OnShop();

 private:
  void OnFirstFrame() override { CallRepeating("FreashCoins", 0.01f, 0.5f); }
};

}  // namespace meta
