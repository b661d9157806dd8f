#pragma once

#include "engine/core/data.h"
#include "engine/model/mesh.h"

namespace engine {

/// Makes the mesh of a model (docs/models.md) whose parameters are filled in. Throws DataError.
Mesh BuildModel(const Data& model);

}  // namespace engine
