#pragma once

namespace engine {

enum class Quality {
  Auto,  // High on a graphics card; on a software renderer, shadows and a cheaper smoothing of edges
  Low,   // no shadows, no smoothing
  High,  // shadows, multisampling and anisotropic filtering
};

/// The "graphics" section of the settings.
struct GraphicsSettings {
  Quality quality = Quality::Auto;
};

}  // namespace engine
