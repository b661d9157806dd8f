#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace meta {

class Garage;

/// The turning platform. When it shows another model than the garage's car, it slides out to change it.
class GaragePlaneControl : public engine::Component {
 public:
  engine::Ref<Garage> targetGarage;
  int preIndex = 0;  ///< the model shown in the last frame
  engine::Ref<engine::Object> planeRoot;
  engine::Vec3 rotationSpeed{0};  ///< degrees a second
  bool keepRotationInMoveAction = false;
  bool inAction = false;  ///< sliding
  engine::Ref<engine::Object> showPosition, hidePosition;
  engine::Vec3 showDirection{0};
  float distanceThreshold = 0;
  float moveActionSpeed = 0;  ///< distance a frame

  /// The first active model; 0 when none is.
  int CheckNowIndex() const;
  void SetNowItemIndex(int target);
  void InitItems() {}

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Both answer whether the platform is still on its way.
  bool SlideIn();
  bool SlideOut();
  float DistanceTo(const engine::Ref<engine::Object>& end) const;
  float Travel() const;
};

/// Lets a decorative animal stand or walk, by chance.
class GarageAnimalAiContral : public engine::Component {
 public:
  engine::Ref<engine::Object> idleState;  ///< its look while it stands
  float walkTime = 0, idleTime = 0;       ///< seconds left in the state
  float idleWeight = 6;                   ///< the chance of standing, in tenths
  bool isIdleState = false, isWalkState = false;

  void ChangeState();
  /// Switches its wandering on or off.
  void isWalk(bool flag);
  static int getRdTime();

 private:
  void OnFirstFrame() override { walkTime = idleTime = 0; }
  void OnFrame() override;
};

/// The two looks of a garage tab.
class GarageButtonStateCtrl : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> activeBg, noActiveBg;
  engine::Ref<engine::Image> bg;
  // Held for the content.
  std::shared_ptr<engine::Sprite> activetext, noActivetext;
  engine::Ref<engine::Image> text;
  bool isCarsButton = false;

  void SetActive();
  void SetNoActive();
};

}  // namespace meta
