#pragma once

#include <string_view>

#include "engine/core/layers.h"

// The content's "Physics/Layers" names the layers and says which of them pass through each other.
namespace engine {

/// The layers whose colliders block, carry or trigger those of this one.
LayerMask LayersMetBy(int layer);
/// The number of a layer, or -1 when none has that name.
int LayerNamed(std::string_view name);

}  // namespace engine
