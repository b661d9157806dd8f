#pragma once

#include "shell/data/progress.h"
#include "shell/ui/dialogs/info_windows_ctrl.h"

namespace meta {

/// As maps, paints and wheels put it.
inline constexpr const char* kTooFewCoinsForItem = "Not enough cash!\nDo you wanna buy some?";

/// Asks whether to get more coins. A yes sends "GoShop" to the buyer.
inline void OfferShop(const engine::Ref<engine::Object>& buyer,
                      const char* question = shell::InfoWindowsCtrl::notEnoughMoney,
                      const char* noMethod = "") {
  shell::InfoWindowsCtrl::AddInfo(buyer, question, "GoShop", false, noMethod);
}

/// Takes the price, or offers the shop and answers false.
inline bool PayOrOfferShop(int price, const engine::Ref<engine::Object>& buyer,
                           const char* question = shell::InfoWindowsCtrl::notEnoughMoney,
                           const char* noMethod = "") {
  if (shell::SpendCoins(price)) return true;
  OfferShop(buyer, question, noMethod);
  return false;
}

}  // namespace meta
