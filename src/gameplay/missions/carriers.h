#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class HandEffectors;
}

namespace gameplay {

class BusRoadInfo;

/// The walk of a worker, or of a good, along a path.
class PathWalker : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<engine::Object>>;

  Points walkPoints;
  int nowPoint = 0;
  bool walkToTarget = false;
  Points directionPoint;  ///< a designer's note

  /// Whoever has reached the path's end ignores it.
  void WalkToTarget(const Points& points);

 protected:
  PathWalker() = default;
  void OnFrame() override;

 private:
  virtual void OnSetOff() {}
  virtual void OnArrived() {}
};

/// Slides a carried good up or down to one of three heights.
class TranslateToTarget : public PathWalker {
 public:
  engine::Ref<BusRoadInfo> pointInfo;  ///< bottom, middle, top
  engine::Ref<engine::Object> nowTarget;
  bool walkToPoint = false;
  engine::Ref<engine::Object> middlePoint;  ///< a designer's note

  void ChangeToBottomPoint() { SlideTo(0); }
  void ChangeToMiddle() { SlideTo(1); }
  void ChangeToTopPoint() { SlideTo(2); }
  void WalkToPoint(engine::Ref<engine::Object> point);

 private:
  void OnFirstFrame() override { ChangeToMiddle(); }
  void OnFrame() override;
  void SlideTo(int point);
  void Slide();
};

/// Where a good is held.
class CarriedGoodInfo : public engine::Component {
 public:
  engine::Ref<engine::Object> LeftHand, RightHand;
  engine::Ref<TranslateToTarget> translateToTarget;
};

/// Puts one of a list of goods into a worker's hands. A dearer vehicle is brought more kinds.
class RandomGood : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> GoodsList;
  engine::Ref<engine::HandEffectors> fullBodyBipedIK;
  int goodUpperNumber = 3;  ///< how many of the list may be chosen
  engine::Ref<engine::Object> choosedGoods;
  std::string NowCar;

  void SetGoodUpperNumber();
  void SetRandomGoods();

 private:
  void OnFirstFrame() override;
};

/// A worker who carries a good to the vehicle, lifts it in and is gone.
class CarrierPerson : public PathWalker {
 public:
  engine::Ref<RandomGood> randomGood;
  // A designer's notes.
  std::vector<std::string> danceArray;
  bool isMale = true;

  void PlayWalk() { PlayFromAnywhere("Walk"); }
  void PlayIdle() { PlayFromAnywhere("Idle"); }
  void PlayRun() { PlayFromAnywhere("Run"); }
  void SetSpeed();
  void SetFalse();

 private:
  void OnFirstFrame() override;
  void OnSetOff() override;
  void OnArrived() override;
  void PlayFromAnywhere(std::string_view state);
};

}  // namespace gameplay
