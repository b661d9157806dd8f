/*
 * Builds a collision shape from a mesh, taking the renderer's mesh when none is set and returning
 * no shape for a missing or empty one.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/core.h"
#include "engine/physics/solver/shape.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

COMPONENT(MeshCollider, Collider, FIELDS(mesh, convex));

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value) {
  mesh = std::move(value);
  Reshape();
}

std::unique_ptr<solver::Shape> MeshCollider::MakeShape(Vec3 scale) const {
  const MeshRenderer* renderer = object->Find<MeshRenderer>();
  const Mesh* source = mesh || !renderer ? mesh.get() : renderer->mesh.get();
  if (!source || source->TriangleCount() == 0) return nullptr;
  std::vector<Vec3> points = source->positions;
  for (Vec3& point : points) point *= scale;
  // The choice depends on the body, which is why Collider::CatchUp asks for a new shape whenever
  // the body changes.
  return convex || Body() ? solver::Shape::Hull(points) : solver::Shape::Triangles(points, source->indices);
}

}  // namespace engine
