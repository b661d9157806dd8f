#pragma once

#include "promotion/views/view_parts.h"

namespace PromotSystem {

/// Measures for how long a card has been wholly on the screen without a break.
class PromotInScreenChecker : public engine::Component {
 public:
  float requireInScreenDuration = 2;  ///< unscaled seconds that count as seen
  Objects checkPointList;             ///< without any, the card is seen at once

  bool hasDisplayedInScreen() const {
    return checkPointList.empty() || currentInScreenDuration >= requireInScreenDuration;
  }
  void ResetCheckInScreen() { currentInScreenDuration = 0; }
  bool CheckInScreen() const;

 private:
  void OnFrame() override;

  float currentInScreenDuration = 0;
};

}  // namespace PromotSystem
