/*
 * Lays out waypoints around its own object and spawns dinosaurs on them. The layout methods work
 * on the first `num` entries of the waypoint list through Treated, while spawning draws from the
 * whole list. Spawned dinosaurs are kept in `npcs`, which setStartAI walks through later, so it
 * affects those spawned before the call.
 */
#include "gameplay/actors/make_positions.h"

#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/actors/random_choice.h"
#include "gameplay/actors/wandering_dinosaur.h"
#include "gameplay/world/on_terrain.h"

namespace gameplay {

COMPONENT(MakePositions, engine::Component,
          FIELDS(randomPosition, positions, num, region, npsNum, layer, NPCS),
          METHODS(setRandomDinosaur, setStartAI, makePositions, setOnterrain, setSelfOnTerrain,
                  clearPositions, hideAllPoints));

// Appends, keeping what list1 already holds. The two must be different vectors, because insert may
// not read from the vector it is growing.
void MakePositions::copyLists(Objects& list1, const Objects& list2) {
  list1.insert(list1.end(), list2.begin(), list2.end());
}

void MakePositions::setRandomDinosaur() {
  Objects free;
  // Starts are struck off a copy, so no two dinosaurs of one call share a waypoint and `positions`
  // stays whole for their wandering. With npsNum 5 and 3 waypoints, 3 are made.
  copyLists(free, positions);
  for (int made = 0; made < npsNum && !free.empty(); ++made) {
    const engine::Ref<engine::Object> kind = AnyOf(NPCS);
    const auto start = free.begin() + AnyIndexOf(free);
    const engine::Ref<engine::Object> npc = engine::Instantiate(kind, {.position = (*start)->Position()});
    npc->Get<DinosaurAINpc>()->wantPositions = positions;
    npcs.push_back(npc);
    free.erase(start);
  }
  hasCreate = true;
}

void MakePositions::setStartAI(bool flag) {
  for (const engine::Ref<engine::Object>& npc : npcs) {
    DinosaurAINpc& mind = *npc->Get<DinosaurAINpc>();
    mind.isStartAI = flag;
    mind.startWalk();
  }
}

std::span<const engine::Ref<engine::Object>> MakePositions::Treated() const {
  // The clamp keeps first() within the list, as a longer count would be undefined. With 4
  // waypoints, num 10 gives 4, and a negative num gives none.
  return std::span(positions).first(engine::Clamp(num, 0, static_cast<int>(positions.size())));
}

void MakePositions::makePositions() {
  const auto draw = [this] { return engine::Random().Float(-region, region); };
  for (int made = 0; made < num; ++made) {
    // A region of 5 puts a waypoint up to 5 units away on x and on z, at this object's own height.
    const engine::Vec3 place = object->Position() + engine::Vec3{draw(), 0, draw()};
    positions.push_back(engine::Instantiate(randomPosition, {.parent = object, .position = place}));
  }
}

void MakePositions::setOnterrain() {
  for (const engine::Ref<engine::Object>& point : Treated()) point->Get<OnTerrain>()->setOnTerrain();
}

void MakePositions::setSelfOnTerrain() { PutOnTerrain(*object, layer); }

void MakePositions::clearPositions() {
  for (const engine::Ref<engine::Object>& point : Treated()) point->DestroyNow();
  positions.clear();
}

void MakePositions::hideAllPoints() {
  const auto hide = [](const engine::Object& marker) {
    if (const auto renderer = marker.Get<engine::MeshRenderer>()) renderer->SetEnabled(false);
  };
  for (const engine::Ref<engine::Object>& point : Treated()) hide(*point);
  hide(*object);
}

}  // namespace gameplay
