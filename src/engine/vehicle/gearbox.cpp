/*
 * Chooses a gear from the pace and lets the revs follow it. Step changes the state; Pull and Rpm
 * read what the last Step left.
 */
#include "engine/vehicle/gearbox.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShiftDownShare = 0.75f;  // of the lower gear's top pace, so that the box never hunts
constexpr float kPullWhileShifting = 0.3f;
constexpr float kClutchRevs = 0.35f;  // what full throttle raises at a standstill
constexpr float kCoastingRevs = 0.7f;
constexpr float kRevResponse = 7;  // per second

}  // namespace

// Of four gears, the first ends at 1.05 * 2 / 5 = 0.42 and the last at 1.05, just above full
// speed.
float Gearbox::TopPace(int gear) const {
  return 1.05f * static_cast<float>(gear + 1) / static_cast<float>(gears + 1);
}

void Gearbox::Step(float pace, float throttle, bool reversing, float seconds) {
  reversing_ = reversing;
  shiftLeft_ = std::max(shiftLeft_ - seconds, 0.f);
  if (reversing) {
    gear_ = 1;
  } else if (gear_ < gears && pace > 0.92f * TopPace(gear_)) {
    // First gear is left above 0.386 and taken again below 0.315.
    ++gear_;
    shiftLeft_ = shiftSeconds;
  } else if (gear_ > 1 && pace < kShiftDownShare * TopPace(gear_ - 1)) {
    --gear_;
  }
  const float load = shiftLeft_ > 0 ? 0 : throttle;
  const float turned = std::min(pace / TopPace(gear_), 1.f) * std::lerp(kCoastingRevs, 1.f, load);
  // The cap of 1 keeps a long step from overshooting the target.
  revs_ += (std::max(turned, kClutchRevs * load) - revs_) * std::min(kRevResponse * seconds, 1.f);
}

float Gearbox::Pull() const {
  if (reversing_) return reversePull;
  // A single gear would divide by zero here.
  const float height = gears > 1 ? static_cast<float>(gear_ - 1) / static_cast<float>(gears - 1) : 0;
  return std::lerp(1.f, topGearPull, height) * (shiftLeft_ > 0 ? kPullWhileShifting : 1);
}

}  // namespace engine
