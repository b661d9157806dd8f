#include "gameplay/vehicle/kerb_feel.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"
#include "gameplay/camera/smooth_follow.h"
#include "gameplay/level/car_park_game_rule.h"

namespace gameplay {
namespace {

constexpr float kFeltSpeed = 1;       // m/s; slower, a wheel rolls up a kerb unheard
constexpr float kLoudSpeed = 8;       // and from this speed it is heard at full volume
constexpr float kKerbHeight = 0.15f;  // and as loud as it can be from this height
constexpr float kDropShare = 0.4f;    // of the blow of a climb, that of coming down again

}  // namespace

COMPONENT(KerbFeel, engine::Component, FIELDS(sound, step, slowing, shake));

void KerbFeel::OnFirstFrame() {
  // The trailer's wheels too, while it still hangs under the vehicle.
  wheels_ = object->GetAllInChildren<engine::WheelCollider>();
  ground_.assign(wheels_.size(), std::nullopt);
}

void KerbFeel::OnPhysicsStep() {
  for (std::size_t i = 0; i < wheels_.size(); ++i) {
    const auto& contact = wheels_[i] ? wheels_[i]->GroundContact() : std::nullopt;
    if (!contact || !wheels_[i]->IsRunning()) {
      ground_[i].reset();
      continue;
    }
    const engine::Object& hub = *wheels_[i]->object;
    const float ground = engine::Dot(contact->point - hub.Position(), hub.Up());
    if (ground_[i] && std::abs(ground - *ground_[i]) > step) Feel(*wheels_[i], ground - *ground_[i]);
    ground_[i] = ground;
  }
}

void KerbFeel::Feel(const engine::WheelCollider& wheel, float rise) {
  engine::RigidBody* body = engine::RigidBody::Above(*wheel.object);
  if (!body) return;
  const engine::Vec3 velocity = body->Velocity();
  const float speed = engine::Length(engine::Flat(velocity));
  if (speed < kFeltSpeed) return;
  const float blow = std::min(std::abs(rise) / kKerbHeight, 1.f) * (rise > 0 ? 1 : kDropShare);
  engine::Sounds().Play(sound,
                        {.volume = blow * std::clamp(speed / kLoudSpeed, 0.2f, 1.f), .at = wheel.object});
  body->SetVelocity(velocity - engine::Flat(velocity) * (slowing * blow));

  const engine::Ref<CarParkGameRule> rule = CarParkGameRule::single();
  if (rule && rule->followCamera && rule->userCar && rule->userCar->object == object)
    rule->followCamera->ShakeCamera(0.2f, shake * blow * speed / 10, 20, 90, false);
}

}  // namespace gameplay
