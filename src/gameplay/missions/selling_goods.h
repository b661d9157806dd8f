#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace shell {
struct CarData;
struct GoodInfoData;
}  // namespace shell

namespace gameplay {

class SellGoodMission;

/// One good, loose on the load bed. Its object is named "good".
class GoodItem : public engine::Component {
 public:
  std::string key;  ///< of its record: "good3"
  std::shared_ptr<shell::GoodInfoData> data;
  int money = 0;

  void SetToDy();

 private:
  void OnFirstFrame() override;
};

/// The space over the load bed, which knows the goods that are in it.
class GoodTriger : public engine::Component, public engine::TriggerListener {
 public:
  int totleGoods = 0;  ///< a designer's note
  std::vector<engine::Ref<engine::Object>> goods;
  float noGoodTime = 0;
  bool isOver = false;  ///< it has posted "GoodsOver"

  bool IsInList(const engine::Ref<engine::Object>& good) const;
  /// The names of the goods, in the bed's order.
  std::vector<std::string> GetNowFruits() const;
  /// The first good with that key; empty when there is none.
  engine::Ref<engine::Object> FingNeedGoods(const std::string& key);

  void OnEntered(engine::Collider& other) override;
  void OnLeft(engine::Collider& other) override;

 private:
  void OnFrame() override;
  void DropMissing();
};

/// The on-screen control of one good: a tap throws the good to the customer. It goes when its good is lost.
class SellGoodsUICtrl : public engine::Component {
 public:
  engine::Ref<GoodTriger> goodTriger;
  engine::Ref<engine::Object> goods;
  engine::Ref<SellGoodMission> mission;
  engine::Ref<engine::Object> tip, arrows;
  int money = 0;
  float outTime = 0;  ///< seconds that the good has been off the bed

  /// Shows or hides the control with its hints.
  void SetOffered(bool offered);
  void OnBuy();

 private:
  void OnFrame() override;
  void sendGoodStage2();
  void BuyOver();
};

/// Shows a selling hint in the first level.
class TopToSell : public engine::Component {
 public:
  engine::Ref<engine::Object> obj;

 private:
  void OnFirstFrame() override;
};

/// The picture and the count of one kind of good.
class FruitsIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Text> txt_number;
  std::string goodsName;
  int count = 0;

  void Clear() { Show(0); }
  void AddOne() { Show(count + 1); }

 private:
  void Show(int number);
};

/// Shows how many goods of each kind a vehicle's record lists.
class FruitsBar : public engine::Component {
 public:
  std::vector<engine::Ref<FruitsIcon>> icons;

  void FreashIcon(const shell::CarData& car);
};

}  // namespace gameplay
