#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
}

namespace gameplay {

/// The points that a scene's flying reptiles may head for.
class RandomFlyPos : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> pos;

  engine::Vec3 getRandomPos() const;
};

/// A flying reptile that goes from one random point to the next, and may cry at each.
class QuetzalcoatlusBehavior : public engine::Component {
 public:
  engine::Ref<RandomFlyPos> rdPos;
  engine::Vec3 pos{0};
  float speed = 10;
  float distance = 0;
  engine::Ref<engine::AudioSource> soundEffect;

  void playSound();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  tween::Tween flight_;
};

}  // namespace gameplay
