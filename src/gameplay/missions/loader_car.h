#pragma once

#include "gameplay/missions/mission_node.h"

namespace gameplay {

/// Puts the player's vehicle on its own pose, hands it to the level rule, and completes.
class LoaderCar : public MissionNode {
 public:
  bool isLoadDinosaur = true;        ///< the player steers a dinosaur first, so the cockpit starts disabled
  bool startDinosaurOnBus = false;   ///< a random dinosaur rides from the start
  engine::Ref<engine::Object> dire;  ///< a direction marker for designers

  void GetExData() override;
  void MissionStart() override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override {}  // it keeps its name until it is started
  void HideMarkers() const;
  void SeatDinosaur() const;

  std::string carObj;  ///< the vehicle's template, as chosen when the layout was built
  engine::Ref<engine::Object> car;
};

}  // namespace gameplay
