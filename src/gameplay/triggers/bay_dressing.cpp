/*
 * Shapes and lights a parking bay around the vehicle that plays. BayFitter waits for the vehicle
 * and stretches the bay to its length. BayLights decides every frame whether the bay holds the
 * vehicle and passes that to its edges, which combine it with their own triggers. FadeNear works
 * apart from these and sets opacity by the distance to the player.
 */
#include "gameplay/triggers/bay_dressing.h"

#include "engine/core/core.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/triggers/parking.h"

namespace gameplay {

COMPONENT(BayFitter, engine::Component, FIELDS(middle, front, back, slack));
COMPONENT(EdgeLight, engine::Component, FIELDS(waiting, over, clear));
COMPONENT(BayLights, engine::Component, FIELDS(center, inside));
COMPONENT(FadeNear, engine::Component, FIELDS(nearby, far));

engine::Routine BayFitter::FitToVehicle() {
  const auto rule = CarParkGameRule::single();
  // The rule is looked up once, before the wait, so it has to exist by then; its userCar may come
  // later.
  co_await engine::Until([&] { return rule && rule->userCar; });

  const auto footprint = rule->userCar->object->Child("ParkCube");
  const float length = footprint->Get<engine::BoxCollider>()->size.z * footprint->Scale().z + slack;
  // A footprint of 4.5 at scale 1 with a slack of 3 gives 7.5, which puts the ends 3.75 either
  // side of the middle.
  middle->SetLocalScale({1, 1, length});
  front->SetLocalPosition({0, 0, length / 2});
  back->SetLocalPosition({0, 0, -length / 2});
}

bool EdgeLight::IsCrossed() const { return Get<ParkTriger>()->hitCount > 0; }

void EdgeLight::Show(bool bayHoldsVehicle) {
  // Crossing takes precedence over the other two states, and one of the three objects is shown at
  // a time.
  const bool crossed = IsCrossed();
  over->SetActive(crossed);
  clear->SetActive(!crossed && bayHoldsVehicle);
  waiting->SetActive(!crossed && !bayHoldsVehicle);
}

void BayLights::OnFirstFrame() { edges_ = object->GetAllInChildren<EdgeLight>(engine::Search::All); }

bool BayLights::HoldsVehicle() const {
  // The centre trigger alone is not enough, since a vehicle can fill it and still stand over an
  // edge.
  return center->HoldsVehicle() &&
         std::ranges::none_of(edges_, [](const auto& edge) { return edge->IsCrossed(); });
}

void BayLights::OnFrame() {
  // Worked out once, so that the floor and all edges agree within a frame.
  const bool holds = HoldsVehicle();
  inside->SetActive(holds);
  for (const auto& edge : edges_) edge->Show(holds);
}

void FadeNear::OnFirstFrame() {
  // The opacity set in the design is kept, as OnFrame scales from it and not from a value that has
  // already faded.
  if ((mesh_ = Get<engine::MeshRenderer>())) meshAlpha_ = mesh_->OwnMaterial()->color.a;
  if ((sprite_ = Get<engine::SpriteRenderer>())) spriteAlpha_ = sprite_->color.a;
}

void FadeNear::OnFrame() {
  const auto rule = CarParkGameRule::single();
  const auto player = rule && rule->followCamera ? rule->followCamera->target : nullptr;
  if (!player) return;
  const float distance = engine::Length(engine::Flat(object->Position() - player->Position()));
  // With the defaults, 21 metres gives 0.5, so a mark of opacity 0.8 shows at 0.4. `nearby` must
  // be less than `far`, or smoothstep is undefined.
  const float shown = glm::smoothstep(nearby, far, distance);
  if (mesh_) mesh_->OwnMaterial()->color.a = meshAlpha_ * shown;
  if (sprite_) sprite_->color.a = spriteAlpha_ * shown;
}

}  // namespace gameplay
