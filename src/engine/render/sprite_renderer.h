#pragma once

#include "engine/core/layers.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// An unlit picture in the world, in its object's x-y plane and read from behind the forward axis.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // without one, a plain quad
  Color color = kWhite;
  Vec2 size{1, 1};  // world units
  bool facesCamera = false;
  bool additive = false;
  bool onTop = false;  // shows through whatever stands before it

  Extent WorldExtent() const override;
  void AddTo(ViewPlanner& planner) const override;
};

/// The halo of a lamp that shines at the camera.
class Flare : public Renderer {
 public:
  Color color = kWhite;
  float size = 1.5f;  // world units across

  Extent WorldExtent() const override { return {object->Position(), Vec3(size / 2)}; }
  void AddTo(ViewPlanner& planner) const override;
};

/// A picture projected down its object's y axis onto whatever lies in a box around it: a pool of light, a
/// sign on uneven ground. The picture's top points forward.
class ProjectedMark : public Renderer {
 public:
  std::shared_ptr<Texture> texture;  // without one, a soft disc
  Color color = kWhite;
  Vec3 size{4, 2, 4};
  bool additive = false;
  LayerMask layers = LayerMask::All();  // of the objects that take the mark

  Extent WorldExtent() const override { return Extent::Around(size / -2.f, size / 2.f, object->Matrix()); }
  void AddTo(ViewPlanner& planner) const override;
};

}  // namespace engine
