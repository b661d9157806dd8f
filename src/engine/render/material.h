#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

enum class Shading {
  Lit,       // takes light, shadow and fog; see-through as soon as its colour's alpha is below 1
  Blended,   // as Lit, and always see-through by the alpha of its picture and vertices
  Additive,  // adds its colour to what is behind, whatever the light: beams, halos
};

/// How a surface looks. Materials are shared: changing one changes everything drawn with it.
struct Material : Asset {
  Shading shading = Shading::Lit;
  Color color{1, 1, 1, 1};  // multiplies the vertex colours and the texture
  std::shared_ptr<Texture> texture;
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  bool worldMapped = false;  // the texture repeats `tiling` times a metre, whatever the mesh's uvs and scale
  float gloss = 0;           // 0 to 1: the sun's highlight and the sky's reflection
  float glow = 0;            // 0 to 1: the share of the colour that shows whatever the light
  bool twoSided = false;

  bool IsSeeThrough() const { return shading != Shading::Lit || color.a < 1; }
};

}  // namespace engine
