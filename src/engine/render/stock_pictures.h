#pragma once

#include "engine/model/mesh.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A band of heaped clouds that wraps around the horizon: white in the sun, dark in their own shade.
Bitmap CloudPanorama();
/// The directions of the whole sky, with the panorama's place in the uvs.
Mesh SkyDome();
/// A white disc, solid out to `core` (0 to 1) of its radius and fading from there.
Bitmap SoftDisc(float core);

}  // namespace engine
