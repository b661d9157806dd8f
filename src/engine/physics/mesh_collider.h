#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

struct Mesh;

/// The triangles of a mesh or a terrain, or the hull round them.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;  // by default the one that the object shows
  bool convex = false;         // on a body it is always the hull

  void SetMesh(std::shared_ptr<Mesh> value);

 private:
  std::unique_ptr<solver::Shape> MakeShape(Vec3 scale) const override;
};

}  // namespace engine
