#pragma once

#include <map>

#include "engine/model/mesh.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  /// Shared with all who name it. Without one the mesh shows its own colours.
  std::shared_ptr<Material> material;
  /// By the slot names of the mesh. A slot that is not listed takes `material`.
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  bool castsShadow = true;

  /// Makes `material` a copy that is this renderer's alone, unless it is one already, and returns it.
  const std::shared_ptr<Material>& OwnMaterial();
  /// Null for a sub-mesh that shows the mesh's own colours.
  const Material* MaterialOf(const SubMesh& part) const;

  Extent WorldExtent() const override;
  void AddTo(ViewPlanner& planner) const override;

 private:
  std::shared_ptr<Material> own_;
};

/// The enabled mesh renderers of an object and of the children that it shows; this works on templates too.
std::vector<const MeshRenderer*> ShownMeshes(const Object& root);
/// Every vertex of some mesh renderers, in the world.
std::vector<Vec3> PointsOf(const std::vector<const MeshRenderer*>& renderers);
/// The box around some mesh renderers; a point at the origin for none.
Extent ExtentOf(const std::vector<const MeshRenderer*>& renderers);

}  // namespace engine
