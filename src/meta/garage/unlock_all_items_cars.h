#pragma once

#include "meta/economy/unlock_type_panel.h"
#include "services/analytics/analytics_event.h"
#include "shell/messages/notification_center.h"

namespace meta {

class Garage;

/// An offer to unlock a whole list of records at once. It shows while one of them is locked.
template <shell::IPropertyIsunlcok T>
class UnlockAllItems_Base : public services::AnalyticsEvent {
 public:
  engine::Ref<UnlockTypePanel> unlockTypePanel;
  std::vector<std::string> unlockSuccessMessages{""};  ///< posted on the hub
  shell::Records<T> allDatas;

  static bool HasLockItems(const shell::Records<T>& records) {
    return std::ranges::any_of(records, [](const auto& record) { return !record->isunlcok; });
  }

  void SetDatas(shell::Records<T> records) {
    allDatas = std::move(records);
    FreshState();
  }
  void FreshState() { object->SetActive(IsInShowCondition()); }
  void PurchaseRewardEvent() { FreshState(); }

  virtual void UnlockAllSuccess() {
    for (const auto& record : allDatas) SetItemUnlock(*record);
    for (const std::string& message : unlockSuccessMessages) shell::Hub()->PostNotification(this, message);
    FreshState();
    shell::Hub()->PostNotification(this, "PurchaseRewardEvent");
  }
  virtual void SetItemUnlock(T& record) { record.isunlcok = true; }
  virtual bool IsInShowCondition() const { return HasLockItems(allDatas); }

 private:
  void OnFirstFrame() override {
    unlockTypePanel->UpdatePriceTexts();
    unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
    unlockTypePanel->SetUnlockSuccessCallback({this, "UnlockAllSuccess"});
    shell::Hub()->AddObserver(this, "PurchaseRewardEvent");
  }
};

/// Such an offer for goods that are bought once.
template <shell::IPropertyIsunlcok T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {};

/// The garage's offer of every car.
class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<shell::CarData> {
 public:
  engine::Ref<Garage> targetGarage;

  void SetGarage(const engine::Ref<Garage>& garage);
  void UnlockAllSuccess() override;
};

}  // namespace meta
