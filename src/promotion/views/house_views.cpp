#include "promotion/views/house_views.h"

#include "promotion/core/promot_system_managers.h"
#include "promotion/platform/promot_platform.h"

namespace PromotSystem {

bool HouseViews::OpenPromotMoreGames(bool isPublisher) {
  return isPublisher && PromotPlatform::OpenMarketPage(manager_.flags.promotFlag.account_url);
}

bool HouseViews::OpenGameMarketPage() {
  return PromotPlatform::OpenMarketPage(manager_.flags.promotFlag.game_url);
}

}  // namespace PromotSystem
