#pragma once

#include <cstdint>

#include "engine/core/data.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers. The content writes `all`, a layer, a list of layers, or `{except: [layers]}`.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr bool Has(int layer) const { return (bits >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;

  static LayerMask FromData(const Data& data);
  Data ToData() const;
};

/// Fails unless the data is a number from 0 to 31.
int ReadLayer(const Data& data);

}  // namespace engine
