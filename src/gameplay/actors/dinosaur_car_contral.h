#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// The parts of a vehicle that serve its dinosaur: ladder, cage door, food and seat.
class DinosaurCarContral : public engine::Component {
 public:
  engine::Ref<engine::Object> ladder;
  engine::Ref<engine::Object> food;        ///< shown in the cage
  engine::Ref<engine::Object> playerFood;  ///< what the player's dinosaur must reach
  engine::Ref<engine::Object> DinosaurPosition;

  void initCar(bool isloadDino);
  void openLadder() { ladder->SetActive(true); }
  void closeLadder() { ladder->SetActive(false); }
  void openDoor();
  void closeDoor();
  void showFood() { food->SetActive(true); }
  void hideFood() { food->SetActive(false); }
  void showPlayerFood() { playerFood->SetActive(true); }
  void hidePlayerFood() { playerFood->SetActive(false); }
  void showMan() {}
  void hideMan() {}
};

}  // namespace gameplay
