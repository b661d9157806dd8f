#include "engine/render/gl/rehearsal.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

constexpr float kDepth = 5;  // of the triangle before the eye
constexpr float kShadowReach = 30;

/// One triangle that covers the whole picture.
std::shared_ptr<const Mesh> Cover() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-20, -20, kDepth}, {0, 20, kDepth}, {20, -20, kDepth}};
  mesh->indices = {0, 1, 2};
  mesh->Commit();
  return mesh;
}

MeshDraw DrawOf(const std::shared_ptr<const Mesh>& mesh, const Material& material) {
  return {mesh, 0, &material, Mat4(1), Extent::Around(mesh->boundsMin, mesh->boundsMax, Mat4(1)), 0};
}

}  // namespace

Rehearsal::Rehearsal()
    : mesh_(Cover()), picture_(std::make_shared<Texture>(Bitmap(kSize.x, kSize.y, {200, 200, 200, 255}))) {
  for (Material& material : materials_) material.twoSided = true;
  materials_[1].texture = materials_[3].texture = picture_;
  materials_[2].gloss = materials_[3].gloss = 0.5f;

  view_.view.size = Vec2(kSize);
  view_.sun = {Vec3(0, 1, -1), Vec3(1), 1};
  ShadowPlan& shadow = view_.shadow.emplace();
  shadow.toClip =
      glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, -kShadowReach, kShadowReach);
  shadow.reach = Frustum(shadow.toClip);
  shadow.texelSize = 2 * kShadowReach / ShadowPlan::kMapSide;
  shadow.casters.push_back(DrawOf(mesh_, materials_[0]));
  for (const Material& material : materials_) view_.solids.push_back(DrawOf(mesh_, material));

  // A map is taken from above, on a background and without shadows.
  map_.view.size = Vec2(kSize);
  map_.view.lens.orthographic = true;
  map_.background = kClear;
  map_.solids = view_.solids;

  const Vec2 size(kSize);
  // What hides all behind it is drawn without blending.
  for (const Color color : {kWhite, kWhite.WithAlpha(0.5f)}) {
    screen_.AddBox({}, Vec2(0), size, color);
    screen_.AddBox({.texture = picture_}, Vec2(0), size, color);
    // Shown smaller than its own size, as in the world, a picture is sampled with its smaller levels too.
    screen_.StartBatch();
    screen_.AddBox({.texture = picture_}, Vec2(0), size / 4.f, color);
  }
  // Only the world adds light.
  screen_.AddBox({.texture = picture_, .additive = true}, Vec2(0), size / 4.f, kWhite);
}

}  // namespace engine::gl
