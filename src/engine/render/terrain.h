#pragma once

#include "engine/render/hills.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Something small that grows on the hills: a template, or else a picture that stands up.
struct TerrainDetail {
  Ref<Object> object;
  std::shared_ptr<Texture> texture;
};

/// One of the things that stand on a terrain.
struct TerrainPlant {
  int kind = 0;      // index into the terrain's `trees` or `details`
  Vec3 position{0};  // as shares of the terrain's size, from its lowest corner
  float rotation = 0;
  float widthScale = 1;
  float heightScale = 1;
};

/// Level ground ringed by wooded hills that close every view. `HillShape` gives the fields of its form, and
/// its `materials` take the slots of `Hills::BuildMesh`. Its plants are only drawn: they are not objects.
class Terrain : public MeshRenderer, public HillShape {
 public:
  std::vector<Ref<Object>> trees;  // templates
  int treeCount = 0;
  std::vector<TerrainDetail> details;
  int detailCount = 0;

  Vec3 Size() const { return hills_.Size(); }
  /// The height of the ground, in the world, above or below a point in the world.
  float HeightAt(Vec3 point) const;
  const std::vector<TerrainPlant>& PlantedTrees() const { return plantedTrees_; }
  /// The textures of its materials, in the order of the mesh's slots.
  std::vector<std::shared_ptr<Texture>> Textures() const;

  void AddTo(ViewPlanner& planner) const override;

 private:
  void OnLoaded() override;
  std::vector<TerrainPlant> Plant(int count, size_t kinds, float farthest, int salt) const;
  Mat4 PlaceOf(const TerrainPlant& plant) const;
  void AddCopies(ViewPlanner& planner, const Object& original, const std::vector<TerrainPlant>& plants,
                 int kind) const;
  void AddCards(ViewPlanner& planner, const std::shared_ptr<Texture>& picture, int kind) const;

  Hills hills_{HillShape()};
  std::vector<TerrainPlant> plantedTrees_;
  std::vector<TerrainPlant> plantedDetails_;
};

}  // namespace engine
