#pragma once

#include "shell/data/saved.h"

namespace shell {

/// The ways to unlock a car. Each but None is named like the key of its UnlockTypeData.
enum class UnlockTypeDataKeys { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5 };

/// A way to unlock a car.
struct UnlockTypeData : IGameData {
  static constexpr std::string_view kSchema = "UnlockType";

  Saved<std::string> TypeName{this, "TypeName"};
};

/// A paint, a wheel set or a side board of one car.
struct ItemData : IGameData {
  static constexpr std::string_view kSchema = "Item";

  Saved<bool> isunlcok{this, "isunlcok"};
  Saved<int> money{this, "money"};              ///< Price.
  Saved<std::string> resouce{this, "resouce"};  ///< Texture under "CarTex/".
  Saved<std::string> icon{this, "icon"};        ///< Picture under "Icon/".
  Saved<engine::Color> paintcolor{this, "paintcolor"};
  Saved<std::string> resouce_Back{this, "resouce_Back"};
};

/// A vehicle: its price, its upgrades and its looks.
struct CarData : IGameData {
  static constexpr std::string_view kSchema = "Car";

  Saved<bool> isunlcok{this, "isunlcok"};
  Saved<int> money{this, "money"};  ///< Price.
  Saved<Record<UnlockTypeData>> unlockType{this, "unlockType"};
  Saved<float> speed{this, "speed"};  ///< Top speed before upgrades.
  Saved<float> handl{this, "handl"};  ///< Steering angle before upgrades, in degrees.
  Saved<int> nowLanLevel{this, "nowLanLevel"};
  Saved<int> nowLevel{this, "nowLevel"};  ///< Upgrades bought, 0 to 5.
  Saved<Record<ItemData>> nowpaint{this, "nowpaint"};
  Saved<Record<ItemData>> nowwheel{this, "nowwheel"};
  Saved<std::string> toshow{this, "toshow"};    ///< Its icon under "Icon/" and model under "ShowBus/".
  Saved<float> speedAdd{this, "speedAdd"};      ///< For each upgrade.
  Saved<float> handlAdd{this, "handlAdd"};      ///< For each upgrade.
  Saved<int> upDateMoney{this, "upDateMoney"};  ///< Price of one upgrade.
  Saved<float> handl2{this, "handl2"};
  Saved<Record<ItemData>> temppaint{this, "temppaint"};  ///< Being previewed in the garage.
  Saved<Record<ItemData>> tempwheel{this, "tempwheel"};  ///< Being previewed in the garage.
  Saved<std::vector<std::string>> goodsList{this, "goodsList"};
  Saved<Records<ItemData>> paint_list{this, "paint_list"};
  Saved<Records<ItemData>> wheel_list{this, "wheel_list"};
  Saved<Records<ItemData>> borad_list{this, "borad_list"};
};

/// A level: its countdown, its star thresholds and the best result so far.
struct LevelData : IGameData {
  static constexpr std::string_view kSchema = "LevelData";
  static std::string KeyOf(int number) { return fmt::format("level{}", number); }

  Saved<bool> isunlcok{this, "isunlcok"};
  Saved<std::string> showName{this, "showName"};
  Saved<std::string> belongscene{this, "belongscene"};
  Saved<int> unlockMoney{this, "unlockMoney"};
  Saved<float> Time{this, "Time"};  ///< Countdown, in seconds.
  Saved<float> g3st{this, "g3st"};  ///< Seconds left that earn the third star,
  Saved<float> g2st{this, "g2st"};  ///< the second
  Saved<float> g1st{this, "g1st"};  ///< and the first.
  Saved<int> hp{this, "hp"};
  Saved<int> nowStars{this, "nowStars"};
  Saved<int> money{this, "money"};  ///< Paid for each new star.
  Saved<float> best{this, "best"};
  Saved<int> TargetMoney{this, "TargetMoney"};
};

/// A map: the look in which the levels are dressed.
struct SceneData : IGameData {
  static constexpr std::string_view kSchema = "SceneData";

  Saved<bool> isunlcok{this, "isunlcok"};
  Saved<std::string> sceneName{this, "sceneName"};
  Saved<int> money{this, "money"};                  ///< Price.
  Saved<std::string> viewImage{this, "viewImage"};  ///< Picture under "Icon/".
  Saved<std::string> roadTexture{this, "roadTexture"};
  Saved<std::string> cliffTexture{this, "cliffTexture"};
  Saved<std::string> groundTexture{this, "groundTexture"};
  Saved<std::string> twoTexture{this, "twoTexture"};
  Saved<std::string> bottomTexture{this, "bottomTexture"};
  Saved<int> itemSkin{this, "itemSkin"};  ///< Dressing variant, 0 to 3.
  Saved<float> light{this, "light"};      ///< Intensity of the sun.
  Saved<std::string> info{this, "info"};
  Saved<std::string> sceneShowName{this, "sceneShowName"};
};

/// A good that is sold at the roadside.
struct GoodInfoData : IGameData {
  static constexpr std::string_view kSchema = "GoodInfo";

  Saved<std::string> sceneName{this, "sceneName"};  ///< The good's name.
  Saved<int> money{this, "money"};                  ///< Price.
  Saved<std::string> spriteTexture{this, "spriteTexture"};
  Saved<std::string> englishName{this, "englishName"};
};

/// The player.
struct UserData : IGameData {
  static constexpr std::string_view kSchema = "UserData";

  Saved<int> money{this, "money"};
  Saved<int> nowlevel{this, "nowlevel", IsLevel};
  Saved<std::string> nowcar{this, "nowcar", IsCar};
  Saved<std::string> nowScene{this, "nowScene", IsMap};
  Saved<int> gamePP{this, "gamePP"};  ///< Lives.
  Saved<int> maxPP{this, "maxPP"};
  Saved<float> ppAddTime{this, "ppAddTime"};                ///< Seconds to regain a life.
  Saved<int> unlockStarsNumber{this, "unlockStarsNumber"};  ///< Stars that open free drive; 0 for never.
  Saved<float> gameOil{this, "gameOil"};                    ///< Fuel.
  Saved<float> MaxOil{this, "MaxOil"};
  Saved<float> oilAddTime{this, "oilAddTime"};            ///< Seconds to refill an empty tank.
  Saved<float> oilUseEmptyTime{this, "oilUseEmptyTime"};  ///< Seconds of driving in a full tank.

 private:
  static bool IsLevel(const int& number) {
    return GameDataExtensions::IsKeyOf<LevelData>(LevelData::KeyOf(number));
  }
  static bool IsCar(const std::string& key) { return GameDataExtensions::IsKeyOf<CarData>(key); }
  static bool IsMap(const std::string& key) { return GameDataExtensions::IsKeyOf<SceneData>(key); }
};

/// A spare sheet of level timings for the designers.
struct Sheet1Data : IGameData {
  static constexpr std::string_view kSchema = "Sheet1";

  Saved<bool> isunlcok{this, "isunlcok"};
  Saved<int> hp{this, "hp"};
  Saved<float> Time{this, "Time"};
  Saved<float> g3st{this, "g3st"};
  Saved<float> g2st{this, "g2st"};
  Saved<float> g1st{this, "g1st"};
};

// A field has the same name in every record that has it, so generic code asks for it by concept.
template <class T>
concept IPropertyIsunlcok = std::same_as<decltype(T::isunlcok), Saved<bool>>;
template <class T>
concept IPropertyMoney = std::same_as<decltype(T::money), Saved<int>>;
template <class T>
concept IPropertyUnlockType = std::same_as<decltype(T::unlockType), Saved<Record<UnlockTypeData>>>;

}  // namespace shell
