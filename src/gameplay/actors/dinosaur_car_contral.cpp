/*
 * Readies a vehicle for its dinosaur by opening the cage door and showing the food at once, with
 * the ladder following later.
 */
#include "gameplay/actors/dinosaur_car_contral.h"

#include "engine/core/core.h"
#include "shell/ui/tweens/ui_tween.h"

namespace gameplay {

COMPONENT(DinosaurCarContral, engine::Component, FIELDS(ladder, food, playerFood, DinosaurPosition),
          METHODS(initCar, openLadder, closeLadder, openDoor, closeDoor, showFood, hideFood, showPlayerFood,
                  hidePlayerFood, showMan, hideMan));

void DinosaurCarContral::initCar(bool isloadDino) {
  if (!isloadDino) return;
  // The ladder is opened by name after two seconds, so openLadder must stay listed in METHODS.
  CallLater("openLadder", 2);
  openDoor();
  showFood();
  showPlayerFood();
}

void DinosaurCarContral::openDoor() { shell::UITween::ShowTween("cagedoor"); }

void DinosaurCarContral::closeDoor() { shell::UITween::HideTween("cagedoor"); }

}  // namespace gameplay
