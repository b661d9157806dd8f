#include "gameplay/triggers/bay_dressing.h"

#include "engine/core/core.h"
#include "engine/physics/shape_colliders.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/triggers/parking.h"

namespace gameplay {

COMPONENT(BayFitter, engine::Component, FIELDS(middle, front, back, slack));
COMPONENT(EdgeWarning, engine::Component, FIELDS(warning));

engine::Routine BayFitter::FitToVehicle() {
  const auto rule = CarParkGameRule::single();
  co_await engine::Until([&] { return rule && rule->userCar; });

  const auto footprint = rule->userCar->object->Child("ParkCube");
  const float length = footprint->Get<engine::BoxCollider>()->size.z * footprint->Scale().z + slack;
  middle->SetLocalScale({1, 1, length});
  front->SetLocalPosition({0, 0, length / 2});
  back->SetLocalPosition({0, 0, -length / 2});
}

void EdgeWarning::OnFrame() { warning->SetActive(Get<ParkTriger>()->hitCount > 0); }

}  // namespace gameplay
