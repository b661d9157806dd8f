#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace gameplay {

/// Puts an object half a unit above the terrain that lies below it or, failing that, above it.
void PutOnTerrain(engine::Object& object, engine::LayerMask terrain);

/// A marker that can be snapped onto the terrain.
class OnTerrain : public engine::Component {
 public:
  engine::LayerMask layer;

  void setOnTerrain() { PutOnTerrain(*object, layer); }
};

}  // namespace gameplay
