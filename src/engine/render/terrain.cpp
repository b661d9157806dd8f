/*
 * Scatters plants over generated hills once, on loading, and submits ground and plants anew for
 * each view. `hills_` has to be built first, since the mesh, `Size` and the planting read it.
 * Plants are kept as shares of the terrain's size, which `PlaceOf` turns into a matrix for
 * templates and cards alike. Their kinds index the lists as they were on loading; a later change
 * to these plants nothing new.
 */
#include "engine/render/terrain.h"

#include "engine/core/random.h"
#include "engine/core/reflect.h"
#include "engine/render/view_planner.h"

namespace engine {

RECORD(TerrainDetail, FIELDS(object, texture));
COMPONENT(Terrain, MeshRenderer,
          FIELDS(flat, rim, height, spacing, seed, trees, treeCount, details, detailCount));

float Terrain::HeightAt(Vec3 point) const {
  const Vec3 local = object->ToLocal(point);
  return object->ToWorld({local.x, hills_.HeightAt({local.x, local.z}), local.z}).y;
}

// Parts without a material or texture are skipped, so an index into the result need not be a slot
// number. The mesh must exist by now.
std::vector<std::shared_ptr<Texture>> Terrain::Textures() const {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const SubMesh& part : mesh->subMeshes) {
    const Material* used = MaterialOf(part);
    if (used && used->texture) textures.push_back(used->texture);
  }
  return textures;
}

void Terrain::OnLoaded() {
  hills_ = Hills(*this);
  if (!mesh) mesh = std::make_shared<Mesh>(hills_.BuildMesh());
  castsShadow = false;
  // Salts 1 and 2 keep the streams of trees and details apart, also between seeds: 5 gives 16 and
  // 17, 6 gives 19 and 20.
  plantedTrees_ = Plant(treeCount, trees.size(), 0.55f, 1);
  plantedDetails_ = Plant(detailCount, details.size(), 0.15f, 2);
}

std::vector<TerrainPlant> Terrain::Plant(int count, size_t kinds, float farthest, int salt) const {
  std::vector<TerrainPlant> plants;
  RandomStream random(seed * 3 + salt);
  const Vec3 size = Size();
  // Up to 200 tries for each plant wanted, so hills with little room end with fewer. Without kinds
  // there is nothing to pick from, and no try is made.
  for (int tries = kinds > 0 ? count * 200 : 0; tries > 0 && std::ssize(plants) < count; --tries) {
    const Vec2 share{random.Value(), random.Value()};
    const Vec2 point = (share - 0.5f) * Vec2(size.x, size.z);
    // Thickest at the foot of the hills, where they are seen best.
    const float out = hills_.Outwardness(point);
    // With `farthest` at 0.55, a point 0.11 out is kept about four times in five, and one beyond
    // 0.55 never.
    if (out < 0.01f || out > farthest * random.Value()) continue;
    const float width = random.Float(0.9f, 1.4f) * (1 + out);
    plants.push_back({random.Int(0, static_cast<int>(kinds)),
                      {share.x, hills_.HeightAt(point) / std::max(size.y, 0.01f), share.y},
                      random.Float(0, 360),
                      width,
                      width * random.Float(0.9f, 1.2f)});
  }
  return plants;
}

Mat4 Terrain::PlaceOf(const TerrainPlant& plant) const {
  constexpr float kSunk = 0.2f;  // so that no trunk hangs in the air on a slope
  // A share of 0.75 on a side of 200 lies 50 from the middle; heights are not shifted, as they
  // count from the bottom.
  const Vec3 foot = (plant.position - Vec3(0.5f, 0, 0.5f)) * Size() - kUp * kSunk;
  return object->Matrix() * Compose(foot, AroundAxis(kUp, plant.rotation),
                                    {plant.widthScale, plant.heightScale, plant.widthScale});
}

void Terrain::AddTo(ViewPlanner& planner) const {
  MeshRenderer::AddTo(planner);
  for (int kind = 0; kind < std::ssize(trees); ++kind) {
    // An empty slot keeps its index: its plants are passed over, and the other kinds stay matched
    // to theirs.
    if (trees[kind]) AddCopies(planner, *trees[kind], plantedTrees_, kind);
  }
  for (int kind = 0; kind < std::ssize(details); ++kind) {
    if (details[kind].object) {
      AddCopies(planner, *details[kind].object, plantedDetails_, kind);
    } else if (details[kind].texture) {
      AddCards(planner, details[kind].texture, kind);
    }
  }
}

void Terrain::AddCopies(ViewPlanner& planner, const Object& original, const std::vector<TerrainPlant>& plants,
                        int kind) const {
  const std::vector<const MeshRenderer*> parts = ShownMeshes(original);
  for (const TerrainPlant& plant : plants) {
    if (plant.kind != kind) continue;
    // The part's own matrix is applied before this one, so an offset of the template is carried
    // into each copy.
    const Mat4 place = PlaceOf(plant);
    for (const MeshRenderer* part : parts)
      planner.AddMesh(*part, place * part->object->Matrix(), object->Layer());
  }
}

void Terrain::AddCards(ViewPlanner& planner, const std::shared_ptr<Texture>& picture, int kind) const {
  DrawList& list = planner.StartPainting(object->Position(), -1);
  for (const TerrainPlant& plant : plantedDetails_) {
    if (plant.kind != kind) continue;
    const Vec3 up = kUp * (plant.heightScale / 2);
    // Column 3 of the matrix is the foot. Only that is used, so neither the plant's rotation nor
    // the terrain's scale alters the card's shape.
    const Vec3 middle = Vec3(PlaceOf(plant)[3]) + up;
    if (!planner.Sees({middle, Vec3(up.y)}, object->Layer())) continue;
    list.AddCard({picture}, middle, planner.CurrentView().Right() * (plant.widthScale / 2), up, kWhite);
  }
}

}  // namespace engine
