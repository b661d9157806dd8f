#pragma once

#include <string>
#include <vector>

#include "engine/render/terrain.h"

namespace tools {

/// Reads out what a terrain is made of and what stands on it.
class TerrainDataViewer : public engine::Component {
 public:
  /// One tree, in the terrain's own units.
  struct TerrainTree {
    TerrainTree(const engine::TerrainPlant& tree, const engine::Terrain& terrain);

    engine::Ref<engine::Object> template_;
    std::string name;
    engine::Vec3 position;
    float rotation, widthScale, heightScale;
    int index;
  };

  engine::Ref<engine::Terrain> targetTerrain;
  std::vector<engine::Ref<engine::Object>> templates;
  std::vector<std::shared_ptr<engine::Texture>> terrainTextures;
  int treeCount = 0;
  std::vector<int> treeId;  ///< the templates in use
  std::vector<engine::Ref<engine::Object>> detailObject;
  std::vector<std::shared_ptr<engine::Texture>> detailTexture;
  engine::Ref<engine::Object> treeInstanceRoot;
  std::vector<int> createTreeId;

  void FreshData();

 private:
  void OnReset() override { targetTerrain = Get<engine::Terrain>(); }
};

/// Shows the search for components by class name.
class DemoScript1 : public engine::Component {
 public:
  bool includeInactive = false;
  std::string targetTypeName;
  std::vector<engine::Ref<engine::Component>> list;
  engine::Ref<engine::Component> current;

  void GetComponentList();

 private:
  void OnFirstFrame() override { GetComponentList(); }
};

/// Something for DemoScript1 to find.
class DemoScript2 : public engine::Component {};

}  // namespace tools
