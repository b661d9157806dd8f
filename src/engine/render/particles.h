#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

enum class ParticleShape { Soft, Round, Square };

/// Throws small unlit pictures along its object's up axis: dust, smoke, snow, confetti. A pair of numbers is
/// a range that each particle draws from. Once thrown, a particle stays behind in the world.
class Particles : public Renderer {
 public:
  bool playOnEnable = true;
  float rate = 10;     // a second
  int burst = 0;       // at once, each time it is played
  float duration = 0;  // seconds until it stops by itself; 0 goes on
  float playbackSpeed = 1;

  Vec3 area{0};       // the box that particles start in
  float spread = 20;  // degrees off the axis; 180 is all round
  Vec2 speed{1, 2};
  Vec2 life{1, 1.5f};  // seconds
  float gravity = 0;   // downward; negative rises
  float drag = 0;      // the share of its speed that a particle loses in a second
  float spin = 0;      // degrees a second, at most, either way

  ParticleShape shape = ParticleShape::Soft;
  std::shared_ptr<Texture> texture;  // in place of the shape
  Vec2 size{0.3f, 0.5f};
  float growth = 1;           // the size at the end of its life over that at the start
  std::vector<Color> colors;  // each particle takes one; white without any
  bool additive = false;

  void Play();
  /// Throws no more; those in the air live on.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  int Count() const { return static_cast<int>(flying_.size()); }

  Extent WorldExtent() const override;
  void AddTo(ViewPlanner& planner) const override;

 private:
  /// Its flight is a formula of its age, so a frame that is not drawn moves nothing.
  struct Particle {
    Vec3 start;
    Vec3 velocity;
    double born;
    float life, size, angle, spin;
    Color color;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void Throw(int count);
  Vec3 PlaceOf(const Particle& particle) const;
  std::shared_ptr<Texture> Picture() const;

  std::vector<Particle> flying_;
  RandomStream random_;
  double clock_ = 0;
  double playedAt_ = 0;
  float owed_ = 0;  // the part of a particle that earlier frames did not throw
  bool playing_ = false;
};

}  // namespace engine
