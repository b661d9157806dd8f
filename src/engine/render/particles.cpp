/*
 * Particles are thrown as fixed records of start, velocity and birth, and their place, size and
 * opacity are worked out from their age whenever asked. Each frame advances a private clock, drops
 * the expired, then throws what the rate owes; drawing and bounds read the same records and clock
 * without changing them.
 */
#include "engine/render/particles.h"

#include "engine/core/reflect.h"
#include "engine/render/graphics.h"
#include "engine/render/view_planner.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

}  // namespace

ENUM(ParticleShape, Soft, Round, Square);
COMPONENT(Particles, Renderer,
          FIELDS(playOnEnable, rate, burst, duration, playbackSpeed, area, spread, speed, life, gravity, drag,
                 spin, shape, texture, size, growth, colors, additive),
          METHODS(Play, Stop));

void Particles::Play() {
  // With no rate, a burst still flies though this never counts as playing.
  playing_ = rate > 0;
  playedAt_ = clock_;
  Throw(burst);
}

void Particles::OnEnabled() {
  Renderer::OnEnabled();
  random_ = RandomStream(TheGraphics().renderers.size() * 7919 + Time().frame);
  if (playOnEnable) Play();
}

void Particles::OnDisabled() {
  Renderer::OnDisabled();
  Stop();
  flying_.clear();
}

void Particles::OnFrame() {
  const float step = Time().step * playbackSpeed;
  clock_ += step;
  // The expired go first, which frees room under the cap for this frame's throw.
  std::erase_if(flying_, [&](const Particle& particle) { return clock_ - particle.born >= particle.life; });
  if (duration > 0 && clock_ - playedAt_ >= duration) Stop();
  if (!playing_) return;
  // Rate 10 and a step of 0.25 owe 2.5: two are thrown and 0.5 waits, so the next frame throws
  // three. What the cap refuses is dropped, not owed.
  owed_ += rate * step;
  Throw(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
}

void Particles::Throw(int count) {
  const auto within = [&](Vec2 range) { return random_.Float(range.x, range.y); };
  const auto eitherWay = [&](float most) { return random_.Float(-most, most); };
  for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
    const Vec3 offset = Vec3{eitherWay(area.x), eitherWay(area.y), eitherWay(area.z)} / 2.f;
    // Drawing the cosine evenly, not the angle, keeps directions from crowding about the axis. A
    // spread of 180 draws from -1 to 1, the whole sphere.
    const float tilt = std::acos(random_.Float(std::cos(spread * kToRadians), 1)) * kToDegrees;
    const Vec3 direction = object->Rotation() * FromAngles({tilt, eitherWay(180), 0}) * kUp;
    const Color color = colors.empty() ? kWhite : colors[random_.Int(0, static_cast<int>(colors.size()))];
    flying_.push_back({object->ToWorld(offset), direction * within(speed), clock_, within(life), within(size),
                       spin > 0 ? eitherWay(180) : 0, eitherWay(spin), color});
  }
}

Vec3 Particles::PlaceOf(const Particle& particle) const {
  const auto age = static_cast<float>(clock_ - particle.born);
  if (drag <= 0) return particle.start + particle.velocity * age - kUp * (gravity * age * age / 2);
  // The velocity at which drag balances gravity: gravity 10 and drag 2 settle at 5 downward. The
  // rest of the starting velocity dies away exponentially.
  const Vec3 settled = kUp * (-gravity / drag);
  return particle.start + settled * age +
         (particle.velocity - settled) * ((1 - std::exp(-drag * age)) / drag);
}

std::shared_ptr<Texture> Particles::Picture() const {
  if (texture || shape == ParticleShape::Square) return texture;
  return shape == ParticleShape::Soft ? TheGraphics().softDisc : TheGraphics().solidDisc;
}

Extent Particles::WorldExtent() const {
  // Starts from a particle, since the object may have moved far from those it threw.
  Extent extent{flying_.empty() ? object->Position() : PlaceOf(flying_.front())};
  for (const Particle& particle : flying_) {
    // The full size serves as half extent, which covers a card's corners at any turn, about 0.71
    // of its size away.
    extent = extent.Joined({PlaceOf(particle), Vec3(particle.size * std::max(growth, 1.f))});
  }
  return extent;
}

void Particles::AddTo(ViewPlanner& planner) const {
  const Extent extent = WorldExtent();
  if (flying_.empty() || !planner.Sees(extent, object->Layer())) return;
  const DrawList::Style style{Picture(), additive};
  DrawList& list = planner.StartPainting(extent.middle);
  for (const Particle& particle : flying_) {
    const auto age = static_cast<float>(clock_ - particle.born);
    const float share = age / particle.life;
    const float half = particle.size * Lerp(1.f, growth, share) / 2;
    // Nothing at birth and at the end of life, so that particles neither pop in nor vanish
    // abruptly.
    const float opacity = InverseLerp(0, 0.08f, share) * InverseLerp(1, 0.55f, share);
    const Quat turn =
        planner.CurrentView().rotation * AroundAxis(kForward, particle.angle + particle.spin * age);
    list.AddCard(style, PlaceOf(particle), turn * kRight * half, turn * kUp * half,
                 particle.color.WithAlpha(particle.color.a * opacity));
  }
}

}  // namespace engine
