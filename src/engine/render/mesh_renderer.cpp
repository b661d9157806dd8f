/*
 * Ties a mesh to its materials and its object's pose, and gathers the meshes under an object.
 * PointsOf and ExtentOf work on lists such as ShownMeshes returns; PointsOf needs a mesh in every
 * entry, which ShownMeshes ensures.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/reflect.h"
#include "engine/render/view_planner.h"

namespace engine {

COMPONENT(MeshRenderer, Renderer, FIELDS(mesh, material, materials, castsShadow));

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
  // Assigning another material ends the ownership, so the next call copies that one. The copy
  // still shares its texture.
  if (!own_ || own_ != material) {
    own_ = material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
  }
  return material;
}

const Material* MeshRenderer::MaterialOf(const SubMesh& part) const {
  // A slot listed with a null pointer gives null and does not fall back to `material`.
  if (const auto found = materials.find(part.slot); found != materials.end()) return found->second.get();
  return part.slot == SubMesh::kGlass ? nullptr : material.get();
}

Extent MeshRenderer::WorldExtent() const {
  return mesh ? Extent::Around(mesh->boundsMin, mesh->boundsMax, object->Matrix())
              : Extent{object->Position()};
}

void MeshRenderer::AddTo(ViewPlanner& planner) const {
  planner.AddMesh(*this, object->Matrix(), object->Layer());
}

std::vector<const MeshRenderer*> ShownMeshes(const Object& root) {
  std::vector<const MeshRenderer*> shown;
  for (const Component* component : root.ComponentList()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
    if (renderer && renderer->IsEnabled() && renderer->mesh) shown.push_back(renderer);
  }
  for (const Object* child : root.ChildList()) {
    // Asks for the child's own flag only, and never for the root's, so an inactive root still
    // yields its meshes.
    if (child->IsActiveItself()) std::ranges::copy(ShownMeshes(*child), std::back_inserter(shown));
  }
  return shown;
}

std::vector<Vec3> PointsOf(const std::vector<const MeshRenderer*>& renderers) {
  std::vector<Vec3> points;
  for (const MeshRenderer* renderer : renderers) {
    for (const Vec3& position : renderer->mesh->positions)
      points.push_back(renderer->object->ToWorld(position));
  }
  return points;
}

Extent ExtentOf(const std::vector<const MeshRenderer*>& renderers) {
  if (renderers.empty()) return {};
  // Starts from a real box, since an empty extent would draw the origin in.
  Extent extent = renderers.front()->WorldExtent();
  for (const MeshRenderer* renderer : renderers) extent = extent.Joined(renderer->WorldExtent());
  return extent;
}

}  // namespace engine
