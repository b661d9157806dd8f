/*
 * Turns a level's markers into selling stops and opens them one after another. SellLevelMission
 * spawns a closed stop for each marker, keeps the stops in marker order and opens the first. An
 * open stop dresses its customer, waits until the vehicle has entered and parked, then posts
 * ParkComplete. SetGetGood or SetNoGetGood settles the visit through React, and the stop closes
 * when that vehicle leaves.
 */
#include "gameplay/missions/selling_stops.h"

#include "engine/anim/animation_machine.h"
#include "engine/anim/skin.h"
#include "engine/audio/audio_manager.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rays.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "gameplay/actors/random_choice.h"
#include "gameplay/triggers/parking.h"
#include "shell/data/game_data_extensions.h"
#include "shell/data/records.h"
#include "shell/messages/notification_center.h"

namespace gameplay {
namespace {

using engine::LayerMask;
using engine::Object;

constexpr int kGroundLayer = 10;
/// The good that each marker number, from 1, stands for.
constexpr std::array kGoodOfMarker{6, 7, 1, 4, 2, 5, 8, 9, 3, 10};

/// Stands an object on the ground that is found from `height` above it. It keeps its heading.
void StandOnGround(Object& target, float height, LayerMask layers) {
  // The ray starts above the object, so one that is sunk less than `height` into the ground still
  // finds the surface. Without a hit the pose stays as it was.
  const auto ground = engine::CastRay(target.Position() + target.Up() * height, -target.Up(), 1000, layers);
  if (ground)
    target.SetPose(ground->point, engine::TurnBetween(target.Up(), ground->normal) * target.Rotation());
}

}  // namespace

COMPONENT(SellMissionChanger, engine::Component, FIELDS(good), METHODS(FixedToGround));
COMPONENT(SellGoodMission, engine::Component,
          FIELDS(good, geteffect, peopleList, getTarget, skins, flist, happyFaceSprite, sadFaceSprite,
                 peopleThink, parkTriger),
          METHODS(SetGetGood, SetNoGetGood));
COMPONENT(SellLevelMission, engine::Component, FIELDS(nowIndex), METHODS(ChangeNextMission));

void SellMissionChanger::FixedToGround() { StandOnGround(*object, 20, LayerMask::All()); }

void SellGoodMission::FixTargetToGround(Object& target) {
  StandOnGround(target, 5, LayerMask::Only(kGroundLayer));
}

void SellGoodMission::OnFirstFrame() {
  goodName = fmt::format("good{}", good);
  people = AnyOf(peopleList);
  people->SetActive(true);
  people->GetInChildren<engine::Skin>()->OwnMaterial()->texture = AnyOf(skins);
  // Goods count from 1 and pictures from 0, so good 6 takes entry 5. A good without a picture
  // throws here.
  peopleThink->sprite = flist.at(good - 1);
  FixTargetToGround(*people);
  data = shell::GameDataExtensions::TryGetCustom<shell::GoodInfoData>(goodName);
}

void SellGoodMission::OnEntered(engine::Collider& other) {
  if (IsParkCube(other)) cartarget = other.object;
}

void SellGoodMission::OnLeft(engine::Collider& other) {
  if (isOver && cartarget == other.object) object->SetActive(false);
}

void SellGoodMission::OnFrame() {
  if (step != 0 || !cartarget) return;
  people->Face(engine::Flat(cartarget->Position() - people->Position()));
  if (!parkTriger->parkOk) return;
  parkTriger->object->SetActive(false);
  people->Get<engine::AnimationMachine>()->Fire("Wait");
  shell::Hub()->PostNotification(this, "ParkComplete");
  // Closes the check at the top, so the gesture and the notification happen once per stop.
  step = 1;
}

void SellGoodMission::SetGetGood() {
  React(happyFaceSprite, "GetGood");
  geteffect->Play();
  engine::Sounds().Play("Good_bye");
  engine::Sounds().Play("Buy");
}

void SellGoodMission::SetNoGetGood() {
  React(sadFaceSprite, "noGetGood");
  // Turning a customer away opens the next stop at once, while this one stays until the vehicle
  // leaves. SetGetGood opens nothing.
  SellLevelMission::single()->ChangeNextMission();
}

void SellGoodMission::React(const std::shared_ptr<engine::Sprite>& face, const std::string& gesture) {
  peopleThink->sprite = face;
  peopleThink->SetNativeSize();
  people->Get<engine::AnimationMachine>()->Fire(gesture);
  isOver = true;
}

void SellLevelMission::OnFirstFrame() {
  for (const auto& marker : object->Children()) {
    if (marker->name == "CarCreatPoint") continue;
    AddStop(*marker);
    marker->Destroy();
  }
  // Needs at least one marker, because `list.at` throws on an empty list.
  GetNowMission()->SetActive(true);
}

void SellLevelMission::AddStop(const Object& marker) {
  const auto stop = engine::Spawn("Mission", {object, marker.Position(), engine::Facing(marker.Forward())})
                        ->Get<SellGoodMission>();
  const int wish = marker.Get<SellMissionChanger>()->good;
  // Marker 1 becomes good 6, and marker 3 becomes good 1. A number outside 1 to 10 leaves the good
  // that the stop was spawned with. It is set before the stop opens, as the stop's first frame
  // builds its name and picture from it.
  if (wish >= 1 && wish <= std::ssize(kGoodOfMarker)) stop->good = kGoodOfMarker[wish - 1];
  stop->object->SetActive(false);
  list.push_back(stop);
}

void SellLevelMission::ChangeNextMission() {
  // With three stops, the call at index 2 posts and leaves nowIndex alone, so GetNowMission stays
  // within the list.
  if (nowIndex + 1 >= std::ssize(list)) return shell::Hub()->PostNotification(this, "DetectMoney");
  ++nowIndex;
  GetNowMission()->SetActive(true);
}

}  // namespace gameplay
