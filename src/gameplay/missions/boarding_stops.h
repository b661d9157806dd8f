#pragma once

#include <vector>

#include "engine/core/component.h"

namespace gameplay {

class CarrierPerson;
class DancePeople;

/// A path of points: the way into a vehicle, on its "ParkCube", or the bottom, middle and top of a good's
/// slide.
class BusRoadInfo : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> list;
};

/// What the bus stop and the loading stop share. People walk into the parked vehicle; once all are gone the
/// stop destroys its parent and posts "BusPeopleGoInOver".
class BoardingStop : public engine::Component {
 public:
  engine::Ref<BusRoadInfo> info;
  int nowindex = 0;     ///< the last one sent
  bool detect = false;  ///< boarding has begun

  /// The bay on the same object calls it with the vehicle's "ParkCube".
  void ParkOK(engine::Ref<engine::Object> parkCube);
  void NextPeople();

 protected:
  BoardingStop() = default;

 private:
  virtual int Count() const = 0;
  virtual bool IsOutside(int index) const = 0;
  virtual void SendIn(int index) = 0;
  virtual void BeginBoarding() = 0;
  void OnFrame() override;
};

/// A bus stop, whose passengers board one after another. Three or four of those listed do not turn up.
class BusParkMission : public BoardingStop {
 public:
  std::vector<engine::Ref<DancePeople>> list;

 private:
  void OnFirstFrame() override;
  int Count() const override { return static_cast<int>(list.size()); }
  bool IsOutside(int index) const override;
  void SendIn(int index) override;
  void BeginBoarding() override { SendIn(nowindex); }
};

/// A loading stop, whose workers all set off at once.
class CarryMission : public BoardingStop {
 public:
  std::vector<engine::Ref<CarrierPerson>> list;
  bool autoDestroy = true;  ///< it goes unless the vehicle parks within three seconds

  void AutoDestroy();

 private:
  void OnFirstFrame() override { CallLater("AutoDestroy", 3); }
  int Count() const override { return static_cast<int>(list.size()); }
  bool IsOutside(int index) const override;
  void SendIn(int index) override;
  void BeginBoarding() override;
};

}  // namespace gameplay
