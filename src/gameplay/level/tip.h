#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// Unscaled seconds before a tip card can be dismissed.
inline constexpr float kTipReadingSeconds = 1;

/// Whether the player has touched the screen in this frame, or struck a key that drives.
bool WantsTipGone();

/// The tutorial card of level 1. The game stands until it is tapped away.
class Tip : public engine::Component {
 public:
  bool readOver = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace gameplay
