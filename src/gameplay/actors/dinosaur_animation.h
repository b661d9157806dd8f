#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class AnimationMachine;
}

namespace gameplay {

/// Keeps a standing dinosaur busy with idle clips.
class DinosaurAnimation : public engine::Component {
 public:
  engine::Ref<engine::AnimationMachine> animator;
  std::string preAnimationName = "idle_01";

  void playRandomAnimation();

 private:
  void OnFirstFrame() override { CallRepeating("playRandomAnimation", 2, 1); }
};

/// Makes a dinosaur nod, shake its head or start on a message.
class ShowDinosaurAnimator : public engine::Component {
 public:
  engine::Ref<engine::AnimationMachine> animator;
  int aniNum = 0;

  void playYes();
  void playNo();
  void playSurprise();
  void playRandonAnimation() {}

 private:
  void OnFirstFrame() override;
};

/// Answers the footfall cues of a dinosaur's clips.
class DinosaurFootSound : public engine::Component {
 public:
  bool isAi = false;  ///< a wandering dinosaur is silent

  void playFootSound();
};

}  // namespace gameplay
