#include "engine/model/part_keys.h"

#include <fmt/format.h>

namespace engine::model {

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
  direction[name.front() - 'x'] = negative ? -1 : 1;
  return direction;
}

}  // namespace engine::model
