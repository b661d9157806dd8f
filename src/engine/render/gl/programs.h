#pragma once

#include <map>

#include "engine/render/gl/handles.h"
#include "engine/render/gl/shaders.h"

namespace engine::gl {

/// Each compiles a part of a shader in, so that a surface pays only for what it uses.
enum Feature : uint32_t {
  kTextured = 1 << 0,
  kShadowed = 1 << 1,
  kGlossy = 1 << 2,
  kLamplit = 1 << 3,
  kBlended = 1 << 4,
  kFogged = 1 << 5,
  kLayered = 1 << 6,  // a whole-screen copy lays the screen's list over what it copies
};

constexpr int kPictureUnit = 0;
constexpr int kShadowUnit = 1;
constexpr int kLayerUnit = 2;
constexpr int kViewBlock = 0;

/// A linked program and the places of the uniforms that change between draws.
struct Program {
  Handle handle{Kind::Program};
  int tint = -1;
  int tiling = -1;
  int material = -1;
  int placement = -1;
};

/// Builds each variant of a shader when it is first used.
class Programs {
 public:
  const Program& Use(const ShaderSource& source, uint32_t features = 0);

 private:
  std::map<std::pair<const ShaderSource*, uint32_t>, Program> built_;
  const Program* inUse_ = nullptr;
};

}  // namespace engine::gl
