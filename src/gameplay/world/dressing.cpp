/*
 * Components that dress a scene or move things in it, each working alone. Some act once, at
 * creation or on the first frame; moveee runs every frame, and RespawnController also answers
 * collisions. getPoss does nothing by itself: setObjs fills the list of targets, getposs records
 * their pose, and setposs puts it back, in that order.
 */
#include "gameplay/world/dressing.h"

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace gameplay {

using engine::Random;

COMPONENT(RandomSkin, engine::Component, FIELDS(skins, man, ikPos, bag, material));
COMPONENT(Replace, engine::Component, FIELDS(replaceObj));
COMPONENT(moveee, engine::Component, FIELDS(me, offet, speed));
COMPONENT(RespawnController, engine::Component,
          FIELDS(StartingMinHeight, StartingMaxHeight, StartingRange, RespawnCollider));
COMPONENT(getPoss, engine::Component, FIELDS(poss, rotas, objs), METHODS(setObjs, getposs, setposs));

void RandomSkin::OnFirstFrame() {
  // `skins` needs at least one entry, since at() throws on an empty list. The texture goes into
  // the material itself, so whatever else shares that material changes too.
  material->texture = skins.at(Random().Int(0, static_cast<int>(skins.size())));
  if (Random().Int(0, 2) == 0) return;
  man->SetActive(false);
  ikPos->SetActive(false);
  // This is reached only when the man is hidden, so the bag is missing in about a quarter of all
  // cases.
  if (Random().Int(0, 2) == 0) bag->SetActive(false);
}

void Replace::OnCreated() {
  engine::LogInfo("xdcfds");
  // The replacement becomes a sibling with the same position and rotation, so these are read
  // before the placeholder is destroyed.
  engine::Instantiate(replaceObj, {object->Parent(), object->Position(), object->Rotation()});
  object->Destroy();
}

void moveee::OnFrame() {
  offet += engine::Time().step * speed;
  // One number serves both axes, hence the diagonal.
  me->offset = engine::Vec2(offet);
}

void RespawnController::OnCollided(const engine::Collision& collision) {
  if (engine::Ref<engine::Collider>(&collision.other) == RespawnCollider) Respawn();
}

void RespawnController::Respawn() {
  // With the default range, x and z each fall between -5 and 5: the least value plus up to the
  // width or depth.
  object->SetPosition({StartingRange.x + Random().Float(0, StartingRange.z),
                       Random().Float(StartingMinHeight, StartingMaxHeight),
                       StartingRange.y + Random().Float(0, StartingRange.w)});
}

void getPoss::setObjs() {
  for (const char* name : {"rightfoot", "leftfoot", "lefthand", "righthand", "lookAt", "leftKnee",
                           "rightKnee", "rightelbow", "leftlbow"}) {
    objs.push_back(engine::FindByName(name));
  }
}

void getPoss::getposs() {
  poss.clear();
  rotas.clear();
  for (const auto& target : objs) {
    poss.push_back(target->LocalPosition());
    rotas.push_back(target->LocalRotation());
  }
}

void getPoss::setposs() {
  // Poses are matched to targets by index, so record again after `objs` changes; at() throws if it
  // has outgrown the record.
  for (size_t index = 0; index < objs.size(); ++index) {
    objs[index]->SetLocalPosition(poss.at(index));
    objs[index]->SetLocalRotation(rotas.at(index));
  }
}

}  // namespace gameplay
