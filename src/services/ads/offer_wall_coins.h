#pragma once

#include "engine/core/component.h"

namespace services {

/// Pays the offer wall's rewards in coins.
class OfferWallCoins : public engine::Component {
 public:
  void Pay(int totalReward);
};

}  // namespace services
