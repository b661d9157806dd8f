/*
 * Lets drop-downs change the size, position and promotion option of one banner placement and
 * reloads the banner after each change. OnFirstFrame registers the listeners, a choice reaches one
 * of the Change methods, and ShowOptions then brings every drop-down back in line with the
 * placement. The placement holds the options, and the drop-downs only mirror them.
 */
#include "services/demo/sdk_bannar_test.h"

#include "engine/core/core.h"
#include "services/ads/sdk_manager.h"
#include "services/demo/demo_controls.h"

namespace services {

COMPONENT(SDKBannarTest, engine::Component,
          FIELDS(cashBannerLoader, bannerSizeTypeItemList, positionTypeItemList,
                 bannerPromotOptionTypeItemList),
          METHODS(CloseBannerAd, ShowBannerAd));

void SDKBannarTest::OnFirstFrame() {
  // Without a placement no listener is registered, so the Change methods, which use it untested,
  // are not reached from the drop-downs.
  if (!cashBannerLoader) return;
  // Wraps a member function as a listener that ignores reports made while ShowOptions is running.
  // The pointer is captured by value because the listener outlives this method.
  const auto onChoice = [this](auto change) {
    return [this, change](auto chosen) {
      if (!showingOptions_) (this->*change)(chosen);
    };
  };
  const SDKBannerAdComponent& placement = *cashBannerLoader;
  OfferChoice(this, bannerSizeTypeItemList, placement.ShowOption.Size,
              onChoice(&SDKBannarTest::ChangeCashBannerSizeType));
  OfferChoice(this, positionTypeItemList, placement.ShowOption.Position,
              onChoice(&SDKBannarTest::ChangeLayoutPosition));
  OfferChoice(this, bannerPromotOptionTypeItemList, placement.promotBannerOption,
              onChoice(&SDKBannarTest::ChangeCashBannerPromotOptionType));
}

void SDKBannarTest::ChangeCashBannerSizeType(PromotSystem::PromotBannerType size) {
  cashBannerLoader->ShowOption.Size = size;
  ShowBannerAd();
  ShowOptions();
}

void SDKBannarTest::ChangeLayoutPosition(engine::BannerPosition position) {
  cashBannerLoader->ShowOption.Position = position;
  ShowBannerAd();
  ShowOptions();
}

void SDKBannarTest::ChangeCashBannerPromotOptionType(SDKBannerAdComponent::PromotBannerOption option) {
  // The banner is closed while the old option is still in place, and only then is the option
  // changed and the banner loaded. Size and position changes load again without closing.
  CloseBannerAd();
  cashBannerLoader->promotBannerOption = option;
  ShowBannerAd();
  ShowOptions();
  if (!SDKManager::Instance()->CheckIfEnableCashAd_Banner())
    ShowTip("变现横幅广告已关闭。只允许 使用 强制自宣横幅广告");
}

void SDKBannarTest::ShowOptions() {
  const auto show = [](const shell::DropDownItem::DropDowns& dropDowns, auto value) {
    for (const auto& dropDown : dropDowns) {
      if (dropDown) dropDown->SetValue(std::string(engine::EnumName(value)));
    }
  };
  // Without this flag, SetValue would report a change, which would reload the banner and call
  // ShowOptions again from within itself.
  showingOptions_ = true;
  show(bannerSizeTypeItemList, cashBannerLoader->ShowOption.Size);
  show(positionTypeItemList, cashBannerLoader->ShowOption.Position);
  show(bannerPromotOptionTypeItemList, cashBannerLoader->promotBannerOption);
  showingOptions_ = false;
}

}  // namespace services
