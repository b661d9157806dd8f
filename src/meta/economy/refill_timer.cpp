/*
 * Turns a stored due stamp into whole units and starts the next interval from now.
 */
#include "meta/economy/refill_timer.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "shell/time/wall_stamp.h"

namespace meta {

bool RefillTimer::Start(float secondsForOne) {
  // The floor also catches NaN, and keeps the divisor in TakeDueUnits above zero.
  interval_ = secondsForOne >= 0.001f ? secondsForOne : 0.001f;
  if (engine::Prefs().GetInt(firstRunKey_) != 0) return false;
  engine::Prefs().SetInt(firstRunKey_, 1);
  shell::Restamp(stampKey_, interval_);
  return true;
}

RefillTimer::Due RefillTimer::TakeDueUnits() {
  const double ahead = shell::LoadDueStamp(stampKey_, interval_) - shell::StampNow();
  Due due{.wait = static_cast<float>(ahead), .late = ahead < -interval_};
  if (ahead > 0) return due;
  shell::Restamp(stampKey_, interval_);
  // With an interval of 60, being 150 seconds overdue gives 2 units; exactly due gives 1, the
  // lower bound.
  due.units = static_cast<int>(std::clamp(-ahead / interval_, 1.0, 1e6));
  return due;
}

}  // namespace meta
