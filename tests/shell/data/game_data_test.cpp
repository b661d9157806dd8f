/*
 * Checks the shipped game data, the saving of changes to it, and the level and mode rules built on
 * it. Records are read by key, and assigning to their fields writes entries named after the record
 * key and the field into the preferences. Tests therefore change records and read the preferences,
 * or plant preferences and read the records. Restart stands between the two where a value has to
 * outlive the run.
 */
#include "engine/storage/preferences.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"
#include "support/world_test.h"

namespace shell {
namespace {

using engine::Prefs;
using Data = GameDataExtensions;
using GameData = test::WorldTest;
using testing::ElementsAre;

static_assert(IPropertyIsunlcok<SceneData> && IPropertyMoney<ItemData> && IPropertyUnlockType<CarData>);

Record<LevelData> Level(int number) { return Main::Sington()->GetNowLevelData(number); }

TEST_F(GameData, TheAssetIsCompleteAndPlayable) {
  EXPECT_EQ(Data::GetDataDictionary().size(), 178);
  int number = 0;
  for (const auto& level : Data::GetDataList<LevelData>()) {
    SCOPED_TRACE(level->Key);
    // The counter rises with the loop, so the levels must come in order from level1 without gaps,
    // and the count checked afterwards is also the last level's number.
    EXPECT_EQ(level->Key, Main::GetLevelDataKey(++number));
    EXPECT_EQ(level->isunlcok, number == 1);
    // Less time earns more: the three thresholds may be equal to one another, but the time limit
    // must lie above the largest.
    EXPECT_TRUE(level->Time > level->g3st && level->g3st >= level->g2st && level->g2st >= level->g1st);
  }
  EXPECT_EQ(number, 40);
  for (const auto& car : Data::GetDataList<CarData>()) {
    SCOPED_TRACE(car->Key);
    ASSERT_TRUE(car->unlockType.Get() && car->nowpaint.Get() && car->nowwheel.Get());
    EXPECT_TRUE(car->nowpaint->isunlcok && car->nowwheel->isunlcok);
    EXPECT_EQ(car->paint_list.size() + car->wheel_list.size(), 10);
    // Speed and handling may reach 60 at most once their increments have been added five times.
    EXPECT_LE(std::max(car->speed + 5 * car->speedAdd, car->handl + 5 * car->handlAdd), 60);
  }
  // Reading the records must leave the preferences empty, or defaults would be stored as if the
  // player had changed them.
  EXPECT_TRUE(Prefs().All().empty());
}

TEST_F(GameData, OnlyChangesAreSavedAndTheyOutliveTheRun) {
  // This record has to keep the old money while Player() changes, since the expectations below add
  // the 10 to it afterwards.
  const auto before = Data::TryGetCustom<UserData>("UserData");
  const auto car = Data::TryGetCustom<CarData>("car2");
  Player()->nowcar = "car1";
  // Assigning the value a field already holds must store nothing, which is why neither nowcar nor
  // nowwheel appears among the four expected entries.
  car->nowwheel = car->nowwheel;
  Player()->money += 10;
  // This is the largest float below 100, so rounding on the way to the preferences would turn it
  // into the default of 100 and show up here.
  Player()->gameOil = std::nextafter(100.f, 0.f);
  car->isunlcok = true;
  car->nowpaint = car->paint_list[2];
  EXPECT_EQ(Prefs().All(), (engine::PreferenceValues{{"UserData_money", before->money + 10},
                                                     {"UserData_gameOil", std::nextafter(100.f, 0.f)},
                                                     {"car2_isunlcok", 1},
                                                     {"car2_nowpaint", "car2_Paint3"}}));
  Restart();
  EXPECT_EQ(Player()->money, before->money + 10);
  EXPECT_EQ(Data::TryGetCustom<CarData>("car2")->nowpaint->Key, "car2_Paint3");
}

TEST_F(GameData, EditedSavesFallBackToTheDesignersValues) {
  // The entries break different rules: a key of another kind of record, a path as a scene, level
  // 41 of 40, text for a number, an integer where a float is saved, a flag of 2, unknown keys and
  // broken JSON. The goodsList entry is well formed and is read as its list.
  const engine::PreferenceValues edits = {{"UserData_nowcar", "level1"}, {"UserData_nowScene", "../scene1"},
                                          {"UserData_nowlevel", 41},     {"UserData_gamePP", "many"},
                                          {"UserData_gameOil", 5},       {"car1_isunlcok", 2},
                                          {"car1_nowpaint", "nothing"},  {"car1_nowwheel", "car1"},
                                          {"car1_paint_list", "[{}"},    {"car1_goodsList", R"(["Corn"])"}};
  for (const auto& [key, value] : edits) Prefs().Set(key, value);

  const auto player = Player();
  EXPECT_EQ(fmt::format("{} {} {} {} {}", player->nowcar, player->nowScene, player->nowlevel, player->gamePP,
                        player->gameOil),
            "car1 scene1 1 10 100");
  const auto car = Data::TryGetCustom<CarData>(player->nowcar);
  EXPECT_FALSE(car->isunlcok);
  EXPECT_EQ(car->nowpaint->Key, "car1_Paint1");
  EXPECT_EQ(car->nowwheel->Key, "car1_Wheel1");
  EXPECT_EQ(car->paint_list.size(), 5);
  EXPECT_THAT(car->goodsList.Get(), ElementsAre("Corn"));
}

TEST_F(GameData, ListsSkipWhatIsMissing) {
  Records<CarData> cars = Data::GetDataList<CarData>(std::vector<std::string>{"car1", "car99", "car2"});
  EXPECT_THAT(Data::GetKeysList(cars), ElementsAre("car1", "car2"));
  // The list is now null, car1, car2, so the search has to log the null at index 0, go on, and
  // find car2 at index 2.
  cars.insert(cars.begin(), nullptr);
  EXPECT_EQ(Data::TryGetCustom(cars, "car2"), cars[2]);
  EXPECT_EQ(Logged("Error : list[0] is null!"), 1);
  EXPECT_EQ(Data::GetElementIndex(cars, "car3"), -1);
  EXPECT_EQ(Data::GetElementIndex(cars, cars[0]), -1);
  EXPECT_EQ(Logged("Data Key is null"), 1);
}

TEST_F(GameData, ABrokenAssetIsReportedOnce) {
  // The repeated key spoils the whole asset. Two lookups follow, one for a record and one for the
  // keys, but the error may be logged once.
  AddFile("game_data.json", R"({"Car": [{"key": "car1"}, {"key": "car1"}]})");
  EXPECT_FALSE(Data::TryGetCustom<CarData>("car1"));
  EXPECT_TRUE(Data::GetKeysList<CarData>().empty());
  EXPECT_EQ(Logged("Error initializing!"), 1);
}

TEST_F(GameData, OnlyALockedNextLevelCanBeSkippedTo) {
  const auto main = Main::Sington();
  Player()->nowlevel = 5;
  EXPECT_FALSE(main->IsLastLevel());
  EXPECT_TRUE(main->CanShowSkipLevelButton());
  main->SetNextLevelUnlock();
  EXPECT_TRUE(Level(6)->isunlcok);
  EXPECT_FALSE(main->CanShowSkipLevelButton());

  Player()->nowlevel = 40;
  // Level 40 has no successor, so the unlock asks for level41, logs that it is missing and changes
  // nothing else checked here.
  main->SetNextLevelUnlock();
  EXPECT_TRUE(main->IsLastLevel());
  EXPECT_FALSE(main->CanShowSkipLevelButton());
  EXPECT_EQ(Logged("Null Item Of Target Key:level41"), 1);
}

TEST_F(GameData, StarsOpenFreeDriveForGoodAndTheLastLevelDoesNotCount) {
  const auto mode = ModeInfo::GetSington();
  Frames();
  // Forty levels with 3 stars give 120, but the last one is left out, so 39 times 3 makes 117. A
  // requirement of 118 is thus just out of reach and 117 just met, while 0 counts as closed rather
  // than as free.
  Player()->unlockStarsNumber = 118;
  for (int number = 1; number <= 40; ++number) Level(number)->nowStars = 3;
  EXPECT_FALSE(mode->UnlockFreeMode());
  Player()->unlockStarsNumber = 0;
  EXPECT_FALSE(mode->UnlockFreeMode());
  Player()->unlockStarsNumber = 117;
  EXPECT_TRUE(mode->UnlockFreeMode());

  // 500 is more than the stars can reach, so the mode stays open here because it was opened
  // before.
  Player()->unlockStarsNumber = 500;
  mode->GameStartSet();
  EXPECT_TRUE(mode->UnlockFreeMode());
}

}  // namespace
}  // namespace shell
