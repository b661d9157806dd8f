#pragma once

#include <string_view>

namespace engine::gl {

/// The two stages of one program, as GLSL ES 3.00 without the version line.
struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
  bool drawsMeshes = true;  // takes the prelude's mesh attributes
};

/// Goes before every stage: the `View` uniform block and the helpers that use it.
extern const std::string_view kShaderPrelude;

extern const ShaderSource kSurfaceShader;    // lit meshes
extern const ShaderSource kShadowShader;     // depth as the sun sees it
extern const ShaderSource kMarkShader;       // a picture projected onto meshes
extern const ShaderSource kSkyShader;        // the gradient, the sun's glow and the clouds
extern const ShaderSource kPaintShader;      // draw lists
extern const ShaderSource kCopyShader;       // copies a picture and leaves depth 1 on its edges, 0 elsewhere
extern const ShaderSource kSmoothingShader;  // softens stair-stepped edges where multisampling is too dear
extern const ShaderSource kDepthCopyShader;  // copies the depths of a depth picture
extern const ShaderSource kHalvingShader;    // each pixel the mean of two by two of a picture twice the size

}  // namespace engine::gl
