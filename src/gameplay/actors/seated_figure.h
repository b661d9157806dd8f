#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AnimationMachine;
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace gameplay {

/// The voice of a seated figure.
class OrcSounds : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  /// Entry 2 is the whistle; all but the last are walking sounds.
  std::vector<std::shared_ptr<engine::AudioClip>> clips;

  void playWhistle();
  void playWalkSound();

 private:
  void OnFirstFrame() override;
};

/// A seated figure with its limbs pinned to targets, whose gaze follows a look target.
class OrcSitIK : public engine::Component {
 public:
  engine::Ref<engine::AnimationMachine> animator;
  engine::Ref<engine::Object> leftFoot, rightFoot, leftHand, rightHand;
  engine::Ref<engine::Object> leftElbow, rightElbow, leftKnee, rightKnee;
  engine::Ref<engine::Object> lookTargetPosition;
  int isHead = 0;
  int isBody = 1;
  bool isIKActive = false;
  engine::Ref<OrcSounds> orcSounds;
  int soundNum = 0;

  void setIk() { isIKActive = true; }
  void playSoundForNPC() { orcSounds->playWhistle(); }
  void randomPlayWalkSounds();
  void randomLookAtPos() {}

 private:
  void OnFirstFrame() override;
  void OnAfterFrame() override;
};

/// Moves the look target of a seated figure: a glance aside, or a long look at someone.
class LookAtIk : public engine::Component {
 public:
  engine::Vec3 oldPos{0};
  engine::Ref<engine::Object> parentOld;
  bool isGoRandomLook = true;
  float rdNum = 2;
  float roteLook = 0;  ///< the last glance's shift
  engine::Ref<OrcSitIK> ik;

  void randomLook();
  void backLook();
  void lookNPC(engine::Vec3 npcPos);

 private:
  void OnFirstFrame() override;
  void BeginLook();
  void WhistleAndLookBack();
};

/// Remembers where a seated figure's look target started.
class OrcBodyIkContral : public engine::Component {
 public:
  engine::Ref<engine::Object> cloneBodyPos;
  engine::Ref<LookAtIk> lookatPos;
  engine::Vec3 oldPos{0};

 private:
  void OnFirstFrame() override { oldPos = lookatPos->oldPos; }
};

}  // namespace gameplay
