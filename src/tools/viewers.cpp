/*
 * Fills component fields with what a search turned up, so that they can be looked at. The terrain
 * part copies a terrain's templates and textures and boils its details and planted trees down to
 * lists without repeats. The other part looks up components by class name below its own object, on
 * the first frame or when the action is run.
 */
#include "tools/viewers.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"
#include "shell/util/extensity_method.h"

namespace tools {

using ExtensityMethodLibrary::ExtensityMethod;

COMPONENT(TerrainDataViewer, engine::Component,
          FIELDS(targetTerrain, templates, terrainTextures, treeCount, treeId, detailObject, detailTexture,
                 treeInstanceRoot, createTreeId),
          METHODS(FreshData));
COMPONENT(DemoScript1, engine::Component, FIELDS(includeInactive, targetTypeName, list, current),
          METHODS(GetComponentList));
COMPONENT(DemoScript2, engine::Component);

// The name is built from `template_`, so `template_` has to stay declared before `name` in the
// struct. Multiplying by the terrain's size turns a relative position into a distance: 0.5 along a
// side of 200 gives 100.
TerrainDataViewer::TerrainTree::TerrainTree(const engine::TerrainPlant& tree, const engine::Terrain& terrain)
    : template_(terrain.trees.at(tree.kind)),
      name(fmt::format("{} --> {}", template_->name, tree.kind)),
      position(tree.position * terrain.Size()),
      rotation(tree.rotation),
      widthScale(tree.widthScale),
      heightScale(tree.heightScale),
      index(tree.kind) {}

// Without a terrain the earlier read-out stays as it was.
void TerrainDataViewer::FreshData() {
  if (!targetTerrain) return;
  templates = targetTerrain->trees;
  treeCount = static_cast<int>(targetTerrain->PlantedTrees().size());
  terrainTextures = targetTerrain->Textures();

  // These lists grow by adding, so they must be emptied first or entries from the previous
  // read-out would remain.
  detailObject.clear();
  detailTexture.clear();
  for (const engine::TerrainDetail& detail : targetTerrain->details) {
    if (detail.object) engine::AddOnce(detailObject, detail.object);
    if (detail.texture) engine::AddOnce(detailTexture, detail.texture);
  }

  treeId.clear();
  // Trees of kinds 2, 0, 2 and 1 give a treeCount of 4 but a treeId of 0, 1, 2.
  for (const engine::TerrainPlant& tree : targetTerrain->PlantedTrees()) engine::AddOnce(treeId, tree.kind);
  std::ranges::sort(treeId);
}

void DemoScript1::GetComponentList() {
  current = ExtensityMethod::GetComponentInChildren(object, targetTypeName, includeInactive);
  list = ExtensityMethod::GetComponentsInChildren(object, targetTypeName, includeInactive);
}

}  // namespace tools
