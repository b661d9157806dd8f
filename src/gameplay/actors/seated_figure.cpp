/*
 * Animates a seated figure: limbs are pinned to targets after each frame, the gaze follows a look
 * target, and sounds play now and then. LookAtIk moves that target with chains of tweens and
 * switches the figure from turning its body to turning its head. The flag isGoRandomLook keeps a
 * new glance from starting while one is under way. Some steps are scheduled by method name, so
 * those strings must match the methods.
 */
#include "gameplay/actors/seated_figure.h"

#include "engine/anim/animation_machine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/tween/tween.h"

namespace gameplay {
namespace {

using engine::Limb;
using engine::LimbJoint;

constexpr size_t kWhistle = 2;
constexpr float kLookSeconds = 2;

float GlanceSeconds() { return static_cast<float>(engine::Random().Int(2, 5)); }

}  // namespace

COMPONENT(OrcSounds, engine::Component, FIELDS(clips), METHODS(playWhistle, playWalkSound));
COMPONENT(OrcSitIK, engine::Component,
          FIELDS(animator, leftFoot, rightFoot, leftHand, rightHand, leftElbow, rightElbow, leftKnee,
                 rightKnee, lookTargetPosition, isHead, isBody, isIKActive, orcSounds),
          METHODS(setIk, playSoundForNPC, randomPlayWalkSounds, randomLookAtPos));
COMPONENT(LookAtIk, engine::Component, FIELDS(isGoRandomLook, ik), METHODS(randomLook, backLook, lookNPC));
COMPONENT(OrcBodyIkContral, engine::Component, FIELDS(cloneBodyPos, lookatPos));

void OrcSounds::OnFirstFrame() { audioSource = Get<engine::AudioSource>(); }

void OrcSounds::playWhistle() {
  audioSource->Stop();
  // at() throws when there are fewer than three clips.
  audioSource->clip = clips.at(kWhistle);
  audioSource->Play();
}

void OrcSounds::playWalkSound() {
  // A walking sound gives way to whatever is playing, whereas the whistle cuts it off.
  if (audioSource->IsPlaying()) return;
  // The upper bound is exclusive, so with 3 clips this draws 0 or 1.
  audioSource->clip = clips.at(engine::Random().Int(0, static_cast<int>(clips.size()) - 1));
  audioSource->Play();
}

void OrcSitIK::OnFirstFrame() {
  setIk();
  CallRepeating("randomPlayWalkSounds", 1, 1);
}

void OrcSitIK::randomPlayWalkSounds() {
  soundNum = engine::Random().Int(0, 100);
  // Of the draws 0 to 99, five pass (0, 20, 40, 60 and 80). At one draw a second that is a sound
  // about every 20 seconds.
  if (soundNum % 20 == 0) orcSounds->playWalkSound();
}

void OrcSitIK::OnAfterFrame() {
  if (!isIKActive || !animator) return;
  engine::LimbSolver& limbs = animator->Limbs();
  // isBody and isHead serve directly as weights of 0 or 1. The look target is read without a
  // check, so it must be set while the IK is active.
  limbs.LookAt(
      lookTargetPosition->Position(),
      {.body = static_cast<float>(isBody), .head = static_cast<float>(isHead), .eyes = 1, .clamp = 1});

  const auto pin = [&](Limb limb, const engine::Ref<engine::Object>& target, float rotationWeight) {
    if (!target) return;
    limbs.Reach(limb, target->Position(), 1);
    limbs.Align(limb, target->Rotation(), rotationWeight);
  };
  const auto bend = [&](LimbJoint joint, const engine::Ref<engine::Object>& target) {
    if (target) limbs.BendTowards(joint, target->Position(), 1);
  };
  pin(Limb::LeftFoot, leftFoot, 1);
  pin(Limb::RightFoot, rightFoot, 1);
  // With a rotation weight of 0 the hands are held in place, but their targets don't turn them as
  // the feet's do.
  pin(Limb::LeftHand, leftHand, 0);
  pin(Limb::RightHand, rightHand, 0);
  bend(LimbJoint::LeftElbow, leftElbow);
  bend(LimbJoint::RightElbow, rightElbow);
  bend(LimbJoint::LeftKnee, leftKnee);
  bend(LimbJoint::RightKnee, rightKnee);
}

void LookAtIk::OnFirstFrame() {
  oldPos = object->LocalPosition();
  parentOld = object->Parent();
}

void LookAtIk::BeginLook() {
  ik->isHead = 1;
  ik->isBody = 0;
  isGoRandomLook = false;
}

void LookAtIk::randomLook() {
  if (!isGoRandomLook) return;
  const int draw = engine::Random().Int(0, 30);
  rdNum = static_cast<float>(draw);
  // Draws run from 0 to 29 and 0, 10 and 20 pass, so one call in ten starts a glance.
  if (draw % 10 != 0) return;
  BeginLook();
  roteLook = static_cast<float>(engine::Random().Int(-5, 5));
  tween::MoveLocalBy(object, {0, 0, roteLook}, GlanceSeconds()).OnComplete(this, [this] {
    CallLater("backLook", engine::Random().Float(0.5f, 5));
  });
}

void LookAtIk::backLook() {
  // Undoes the shift that randomLook stored: a glance of 3 along z is followed by -3. Glances are
  // allowed again once this move ends.
  tween::MoveLocalBy(object, {0, 0, -roteLook}, GlanceSeconds()).OnComplete(this, [this] {
    isGoRandomLook = true;
  });
}

void LookAtIk::lookNPC(engine::Vec3 npcPos) {
  BeginLook();
  // Detached, the target can rest at a place in the world without being carried along by its
  // parent.
  object->SetParent(nullptr);
  tween::Move(object, {npcPos.x, object->Position().y - 1, npcPos.z}, kLookSeconds).OnComplete(this, [this] {
    WhistleAndLookBack();
  });
}

void LookAtIk::WhistleAndLookBack() {
  ik->playSoundForNPC();
  tween::After(this, kLookSeconds, [this] {
    // oldPos is relative to the old parent, so the target must be attached again before the local
    // move back.
    object->SetParent(parentOld);
    tween::MoveLocal(object, oldPos, kLookSeconds);
  });
}

}  // namespace gameplay
