/*
 * Thins out a hand-placed level by erasing the objects to keep from the lists and then destroying
 * whatever the lists still hold.
 */
#include "meta/menus/level_creator.h"

#include "engine/core/core.h"

namespace meta {

COMPONENT(LevelCreator, engine::Component, FIELDS(missionlist, finallist, startpoint, number),
          METHODS(CreartLevel));

namespace {

using Objects = std::vector<engine::Ref<engine::Object>>;

Objects::iterator PickAtRandom(Objects& objects) {
  if (objects.empty()) throw std::out_of_range("the level creator has too few places to pick from");
  return objects.begin() + engine::Random().Int(0, static_cast<int>(objects.size()));
}

}  // namespace

void LevelCreator::CreartLevel() {
  constexpr engine::Vec3 kDropHeight{0, 2.5f, 0};
  // With 10 missions and a number of 4, four leave the list and survive, and six remain to be
  // destroyed.
  for (int kept = 0; kept < number; ++kept) missionlist.erase(PickAtRandom(missionlist));
  // The chosen mission stays in the list, so its pose must be copied before the destruction below.
  const auto start = *PickAtRandom(missionlist);
  startpoint->SetPose(start->Position(), start->Rotation());
  finallist.erase(PickAtRandom(finallist));
  startpoint->MoveLocally(kDropHeight);
  for (const auto& mission : missionlist) mission->DestroyNow();
  for (const auto& finish : finallist) finish->DestroyNow();
}

}  // namespace meta
