#pragma once

#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace engine {

/// Where one copy of a repeated child goes, relative to the child's own pose.
struct Spot {
  Vec3 at{0};
  Quat turn = kNoRotation;
  float scale = 1;
  int pick = 0;  ///< chooses from a list of templates, wrapping round
  Data extra;    ///< further keys for this copy alone
};

/// True for "repeat", "grid", "along", "each" and "scatter".
bool IsRepeatKey(std::string_view key);
std::vector<Spot> SpotsOf(std::string_view key, const Data& rule);

}  // namespace engine
