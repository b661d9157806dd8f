#include "gameplay/world/knockable.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/core/core.h"
#include "engine/physics/rigid_body.h"

namespace gameplay {
namespace {

constexpr float kHeardImpact = 1.5f;  // m/s; a prop that is nudged, or settles, is silent
constexpr double kQuiet = 0.4;        // seconds between two knocks of one prop
constexpr float kStrikerMass = 5;     // times its own mass: what is that heavy is a vehicle, not another prop
// Of the striker's speed, what a struck prop takes: ahead, aside, up and in turns a second (radians).
constexpr float kThrow = 1.4f;
constexpr float kScatter = 0.45f;
constexpr float kLift = 0.15f;
constexpr float kTumble = 0.8f;

}  // namespace

COMPONENT(Knockable, engine::Component, FIELDS(sound, slowing));

void Knockable::OnCollided(const engine::Collision& collision) {
  const float impact = engine::Length(collision.relativeVelocity);
  if (impact < kHeardImpact) return;
  const double now = engine::Time().game;
  if (now - heardAt_ < kQuiet) return;
  heardAt_ = now;
  engine::Sounds().Play(sound, {.volume = std::clamp(impact / 8, 0.3f, 1.f), .at = object});

  engine::RigidBody* own = engine::RigidBody::Above(*object);
  engine::RigidBody* striker = engine::RigidBody::Above(*collision.other.object);
  if (!own || !striker || striker->kinematic || striker->mass < own->mass * kStrikerMass) return;
  const engine::Vec3 velocity = striker->Velocity();
  const engine::Vec3 level = engine::Flat(velocity);
  striker->SetVelocity(velocity - level * slowing);

  // A body that only gave way would ride on the bumper: it is thrown ahead and aside, and tumbles.
  const float speed = engine::Length(level);
  if (speed < kHeardImpact) return;
  const engine::Vec3 ahead = level / speed;
  engine::Vec3 aside = engine::Flat(object->Position() - striker->object->Position());
  aside -= ahead * engine::Dot(aside, ahead);
  if (engine::Length(aside) < 0.1f) aside = engine::Cross(engine::kUp, ahead) * engine::Random().Float(-1, 1);
  aside = engine::Length(aside) > 0 ? engine::Normalized(aside) : aside;
  own->SetVelocity(ahead * (speed * kThrow) + aside * (speed * kScatter) + engine::kUp * (speed * kLift));
  own->AddTorque(engine::Cross(engine::kUp, ahead) * (speed * kTumble), engine::PushMode::VelocityChange);
}

}  // namespace gameplay
