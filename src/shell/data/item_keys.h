/*
 * Gives compile-time names to the key strings that the record look-ups take, so that a mistyped
 * name fails to compile instead of finding nothing at run time. The part of a name before the
 * first underscore is the kSchema of the record class, and the string is the bare key. A look-up
 * finds its entry by the key and only then compares the schema, so a key must not be shared
 * between schemas. The strings also begin the preference keys, so changing one cuts its record off
 * from the values saved under the old key.
 */
#pragma once

/// The key of every game-data record, named after its schema.
namespace shell::ItemKeys {

using Key = const char*;

// clang-format off
inline constexpr Key
  UserData_UserData = "UserData";

// These strings must agree with LevelData::KeyOf, which writes the number without padding: 7 gives
// "level7", not "level07". Keep the numbers free of gaps, because the progress code looks for
// nowlevel + 1 and takes a key that is not found to mean that the last level is reached.
inline constexpr Key
  LevelData_level1 = "level1", LevelData_level2 = "level2", LevelData_level3 = "level3",
  LevelData_level4 = "level4", LevelData_level5 = "level5", LevelData_level6 = "level6",
  LevelData_level7 = "level7", LevelData_level8 = "level8", LevelData_level9 = "level9",
  LevelData_level10 = "level10", LevelData_level11 = "level11", LevelData_level12 = "level12",
  LevelData_level13 = "level13", LevelData_level14 = "level14", LevelData_level15 = "level15",
  LevelData_level16 = "level16", LevelData_level17 = "level17", LevelData_level18 = "level18",
  LevelData_level19 = "level19", LevelData_level20 = "level20", LevelData_level21 = "level21",
  LevelData_level22 = "level22", LevelData_level23 = "level23", LevelData_level24 = "level24",
  LevelData_level25 = "level25", LevelData_level26 = "level26", LevelData_level27 = "level27",
  LevelData_level28 = "level28", LevelData_level29 = "level29", LevelData_level30 = "level30",
  LevelData_level31 = "level31", LevelData_level32 = "level32", LevelData_level33 = "level33",
  LevelData_level34 = "level34", LevelData_level35 = "level35", LevelData_level36 = "level36",
  LevelData_level37 = "level37", LevelData_level38 = "level38", LevelData_level39 = "level39",
  LevelData_level40 = "level40";

// The player's nowcar holds one of these strings. On loading, a saved value is accepted only if it
// names a record of the schema "Car"; otherwise the field keeps the value from the asset. Removing
// a car from the data therefore sends a player who had chosen it back to the designers' choice.
inline constexpr Key
  Car_car1 = "car1", Car_car2 = "car2", Car_car3 = "car3",
  Car_car4 = "car4", Car_car5 = "car5", Car_car6 = "car6",
  Car_car7 = "car7", Car_car8 = "car8";

// A key is made of the car's key, an underscore, the kind of part and a number from 1 to 5. Cars 1
// to 6 have Paint, Wheel and Borad parts, while cars 7 and 8 have no Borad, so code that composes
// these keys has to allow for a look-up that finds nothing. Borad is part of the stored string and
// has to change together with the data, if at all. With the field name added, a preference key
// looks like "car1_Paint2_isunlcok".
inline constexpr Key
  Item_car1_Paint1 = "car1_Paint1", Item_car1_Paint2 = "car1_Paint2", Item_car1_Paint3 = "car1_Paint3",
  Item_car1_Paint4 = "car1_Paint4", Item_car1_Paint5 = "car1_Paint5",
  Item_car1_Wheel1 = "car1_Wheel1", Item_car1_Wheel2 = "car1_Wheel2", Item_car1_Wheel3 = "car1_Wheel3",
  Item_car1_Wheel4 = "car1_Wheel4", Item_car1_Wheel5 = "car1_Wheel5",
  Item_car1_Borad1 = "car1_Borad1", Item_car1_Borad2 = "car1_Borad2", Item_car1_Borad3 = "car1_Borad3",
  Item_car1_Borad4 = "car1_Borad4", Item_car1_Borad5 = "car1_Borad5",
  Item_car2_Paint1 = "car2_Paint1", Item_car2_Paint2 = "car2_Paint2", Item_car2_Paint3 = "car2_Paint3",
  Item_car2_Paint4 = "car2_Paint4", Item_car2_Paint5 = "car2_Paint5",
  Item_car2_Wheel1 = "car2_Wheel1", Item_car2_Wheel2 = "car2_Wheel2", Item_car2_Wheel3 = "car2_Wheel3",
  Item_car2_Wheel4 = "car2_Wheel4", Item_car2_Wheel5 = "car2_Wheel5",
  Item_car2_Borad1 = "car2_Borad1", Item_car2_Borad2 = "car2_Borad2", Item_car2_Borad3 = "car2_Borad3",
  Item_car2_Borad4 = "car2_Borad4", Item_car2_Borad5 = "car2_Borad5",
  Item_car3_Paint1 = "car3_Paint1", Item_car3_Paint2 = "car3_Paint2", Item_car3_Paint3 = "car3_Paint3",
  Item_car3_Paint4 = "car3_Paint4", Item_car3_Paint5 = "car3_Paint5",
  Item_car3_Wheel1 = "car3_Wheel1", Item_car3_Wheel2 = "car3_Wheel2", Item_car3_Wheel3 = "car3_Wheel3",
  Item_car3_Wheel4 = "car3_Wheel4", Item_car3_Wheel5 = "car3_Wheel5",
  Item_car3_Borad1 = "car3_Borad1", Item_car3_Borad2 = "car3_Borad2", Item_car3_Borad3 = "car3_Borad3",
  Item_car3_Borad4 = "car3_Borad4", Item_car3_Borad5 = "car3_Borad5",
  Item_car4_Paint1 = "car4_Paint1", Item_car4_Paint2 = "car4_Paint2", Item_car4_Paint3 = "car4_Paint3",
  Item_car4_Paint4 = "car4_Paint4", Item_car4_Paint5 = "car4_Paint5",
  Item_car4_Wheel1 = "car4_Wheel1", Item_car4_Wheel2 = "car4_Wheel2", Item_car4_Wheel3 = "car4_Wheel3",
  Item_car4_Wheel4 = "car4_Wheel4", Item_car4_Wheel5 = "car4_Wheel5",
  Item_car4_Borad1 = "car4_Borad1", Item_car4_Borad2 = "car4_Borad2", Item_car4_Borad3 = "car4_Borad3",
  Item_car4_Borad4 = "car4_Borad4", Item_car4_Borad5 = "car4_Borad5",
  Item_car5_Paint1 = "car5_Paint1", Item_car5_Paint2 = "car5_Paint2", Item_car5_Paint3 = "car5_Paint3",
  Item_car5_Paint4 = "car5_Paint4", Item_car5_Paint5 = "car5_Paint5",
  Item_car5_Wheel1 = "car5_Wheel1", Item_car5_Wheel2 = "car5_Wheel2", Item_car5_Wheel3 = "car5_Wheel3",
  Item_car5_Wheel4 = "car5_Wheel4", Item_car5_Wheel5 = "car5_Wheel5",
  Item_car5_Borad1 = "car5_Borad1", Item_car5_Borad2 = "car5_Borad2", Item_car5_Borad3 = "car5_Borad3",
  Item_car5_Borad4 = "car5_Borad4", Item_car5_Borad5 = "car5_Borad5",
  Item_car6_Paint1 = "car6_Paint1", Item_car6_Paint2 = "car6_Paint2", Item_car6_Paint3 = "car6_Paint3",
  Item_car6_Paint4 = "car6_Paint4", Item_car6_Paint5 = "car6_Paint5",
  Item_car6_Wheel1 = "car6_Wheel1", Item_car6_Wheel2 = "car6_Wheel2", Item_car6_Wheel3 = "car6_Wheel3",
  Item_car6_Wheel4 = "car6_Wheel4", Item_car6_Wheel5 = "car6_Wheel5",
  Item_car6_Borad1 = "car6_Borad1", Item_car6_Borad2 = "car6_Borad2", Item_car6_Borad3 = "car6_Borad3",
  Item_car6_Borad4 = "car6_Borad4", Item_car6_Borad5 = "car6_Borad5",
  Item_car7_Paint1 = "car7_Paint1", Item_car7_Paint2 = "car7_Paint2", Item_car7_Paint3 = "car7_Paint3",
  Item_car7_Paint4 = "car7_Paint4", Item_car7_Paint5 = "car7_Paint5",
  Item_car7_Wheel1 = "car7_Wheel1", Item_car7_Wheel2 = "car7_Wheel2", Item_car7_Wheel3 = "car7_Wheel3",
  Item_car7_Wheel4 = "car7_Wheel4", Item_car7_Wheel5 = "car7_Wheel5",
  Item_car8_Paint1 = "car8_Paint1", Item_car8_Paint2 = "car8_Paint2", Item_car8_Paint3 = "car8_Paint3",
  Item_car8_Paint4 = "car8_Paint4", Item_car8_Paint5 = "car8_Paint5",
  Item_car8_Wheel1 = "car8_Wheel1", Item_car8_Wheel2 = "car8_Wheel2", Item_car8_Wheel3 = "car8_Wheel3",
  Item_car8_Wheel4 = "car8_Wheel4", Item_car8_Wheel5 = "car8_Wheel5";

// The player's nowScene is checked against the schema "SceneData" when it is loaded, in the same
// way as nowcar.
inline constexpr Key
  SceneData_scene1 = "scene1", SceneData_scene2 = "scene2", SceneData_scene3 = "scene3",
  SceneData_scene4 = "scene4", SceneData_scene5 = "scene5", SceneData_scene6 = "scene6";

// Compared as text, "good10" comes before "good2", so sorting by key does not give the order of
// the numbers.
inline constexpr Key
  GoodInfo_good1 = "good1", GoodInfo_good2 = "good2", GoodInfo_good3 = "good3",
  GoodInfo_good4 = "good4", GoodInfo_good5 = "good5", GoodInfo_good6 = "good6",
  GoodInfo_good7 = "good7", GoodInfo_good8 = "good8", GoodInfo_good9 = "good9",
  GoodInfo_good10 = "good10";

// UnlockTypeDataKeys has enumerators of the same names, so rename both together. Its values are 1,
// 3 and 5, so match by name and not by position in this list. None has no key here.
inline constexpr Key
  UnlockType_Coin = "Coin", UnlockType_WatchAd = "WatchAd",
  UnlockType_CoinAndWatchAd = "CoinAndWatchAd";
// clang-format on

}  // namespace shell::ItemKeys
