/*
 * Reads counts and directions from a part's data, and holds the switch that makes shapes come out
 * coarser while a `CoarseReading` lives.
 */
#include "engine/model/part_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine::model {
namespace {

// One for each thread, so a coarse reading on one leaves models read on another at full detail.
thread_local bool coarse = false;

}  // namespace

// Keeps the former state, so the end of a nested reading does not end the outer one.
CoarseReading::CoarseReading() : was_(std::exchange(coarse, true)) {}
CoarseReading::~CoarseReading() { coarse = was_; }

int CoarseReading::Fewer(int count, int least) {
  // While coarse and with a `least` of 6: 32 becomes 16, 10 becomes 6, and 4 stays 4.
  return coarse ? std::max(std::min(count, least), count / 2) : count;
}
float CoarseReading::Bevel(float bevel) { return coarse ? 0 : bevel; }
bool CoarseReading::Active() { return coarse; }

int ReadCount(const Data& value, int fallback, int least, int most) {
  if (value.IsNull()) return fallback;
  const int count = value.AsInt();
  if (count < least || count > most) value.Fail(fmt::format("expected a number from {} to {}", least, most));
  return count;
}

Vec3 ReadDirection(const Data& value, Vec3 fallback) {
  if (value.IsNull()) return fallback;
  std::string_view name = value.AsText();
  const bool negative = name.starts_with('-');
  if (negative) name.remove_prefix(1);
  if (name != "x" && name != "y" && name != "z") value.Fail("expected x, y, z, -x, -y or -z");
  Vec3 direction{0};
  // The letter's distance from 'x' is the index of the component: "-z" gives (0, 0, -1).
  direction[name.front() - 'x'] = negative ? -1 : 1;
  return direction;
}

}  // namespace engine::model
