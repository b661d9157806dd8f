#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace gameplay {

/// Gives a vehicle the paint, wheels and upgrades of its record, in the garage and in a level.
class PartyBus : public engine::Component {
 public:
  enum class CarItemTexType { Texture, Color };

  CarItemTexType bodyTexType = CarItemTexType::Texture;  ///< how a previewed paint is shown
  CarItemTexType wheelTexType = CarItemTexType::Texture;
  std::shared_ptr<engine::Material> body, wheel;
  std::string CarName = "car1";
  std::vector<engine::Ref<engine::Object>> borads, boradHolders;
  engine::Ref<engine::Object> lan;
  engine::Ref<engine::Object> nowConnetBody;  ///< the trailer, if any
  std::string bigCameraName, gameOverCameraName, smallCameraName;
  bool isDinosaur = false;  ///< takes a random skin in place of a vehicle's look
  std::vector<std::shared_ptr<engine::Texture>> skins;

  // The garage posts these three.
  void FreashPartyBusSurface();
  void FreashPartyBusSurface_Temp_Wheel();
  void FreashPartyBusSurface_Temp_Color();

 private:
  void OnCreated() override;
};

}  // namespace gameplay
