#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class Image;
class Particles;
struct Sprite;
class Texture;
}  // namespace engine
namespace shell {
struct GoodInfoData;
}

namespace gameplay {

class EasyParkTrigger;

/// Marks where a customer waits, and for what.
class SellMissionChanger : public engine::Component {
 public:
  int good = 1;  ///< in the markers' own numbering

  /// For designers.
  void FixedToGround();
};

/// A roadside stop with a customer who wants one good.
class SellGoodMission : public engine::Component, public engine::TriggerListener {
 public:
  int good = 1;  ///< 1 to 10
  engine::Ref<engine::Particles> geteffect;
  std::vector<engine::Ref<engine::Object>> peopleList;  ///< one of them is shown
  engine::Ref<engine::Object> getTarget;                ///< where a thrown good lands
  std::vector<std::shared_ptr<engine::Texture>> skins;
  std::vector<std::shared_ptr<engine::Sprite>> flist;  ///< a picture of each good
  std::shared_ptr<engine::Sprite> happyFaceSprite, sadFaceSprite;
  engine::Ref<engine::Image> peopleThink;
  engine::Ref<EasyParkTrigger> parkTriger;

  int step = 0;         ///< 1 once the vehicle has stopped
  bool isOver = false;  ///< served, or turned away
  std::string goodName;
  std::shared_ptr<shell::GoodInfoData> data;
  engine::Ref<engine::Object> people, cartarget;

  void SetGetGood();
  void SetNoGetGood();
  static void FixTargetToGround(engine::Object& target);

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void React(const std::shared_ptr<engine::Sprite>& face, const std::string& gesture);
};

/// Turns the markers below it into stops, and opens those one after another.
class SellLevelMission : public engine::Component {
 public:
  std::vector<engine::Ref<SellGoodMission>> list;
  int nowIndex = 0;

  static engine::Ref<SellLevelMission> single() { return engine::Remembered<SellLevelMission>(); }
  engine::Ref<engine::Object> GetNowMission() const { return list.at(nowIndex)->object; }
  /// Posts "DetectMoney" after the last stop.
  void ChangeNextMission();

 private:
  void OnCreated() override { engine::Remembered<SellLevelMission>() = this; }
  void OnFirstFrame() override;
  void AddStop(const engine::Object& marker);
};

}  // namespace gameplay
