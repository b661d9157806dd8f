#pragma once

#include <vector>

#include "engine/core/random.h"

namespace gameplay {

template <class T>
int AnyIndexOf(const std::vector<T>& list) {
  return engine::Random().Int(0, static_cast<int>(list.size()));
}

/// An entry drawn uniformly. Throws for an empty list.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
  return list.at(AnyIndexOf(list));
}

}  // namespace gameplay
