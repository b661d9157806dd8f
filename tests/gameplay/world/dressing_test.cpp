/*
 * Checks how the world is put together from templates: chains of road tiles, maps dressed by
 * scene, and placeholders that give way to props. The tests build small scenes from YAML, mostly
 * let some frames pass, and then read back positions, names and child counts. Choices that hang on
 * global state, such as the scene index or the player's current scene, are set before the template
 * is made.
 */
#include "gameplay/world/dressing.h"

#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "engine/render/terrain.h"
#include "gameplay/world/item_skin.h"
#include "gameplay/world/road_tiles.h"
#include "shell/data/progress.h"
#include "shell/scenes/scene_changer.h"
#include "support/world_test.h"

namespace gameplay {
namespace {

using engine::Vec3;
using test::IsNear;

class RoadTiles : public test::WorldTest {
 protected:
  engine::Ref<RoadMapCreator> Generate(std::string_view fields) {
    // Doubled braces are how fmt writes single ones, so `fields` lands inside the RoadMapCreator
    // map, after autoCreat.
    const auto builder = Make<RoadMapCreator>(
        fmt::format("{{use: RoadMapData/Builder, RoadMapCreator: {{autoCreat: false, {}}}}}", fields));
    builder->CrearWorld();
    return builder;
  }
};

TEST_F(RoadTiles, EveryChoiceOfTheTablesJoinsTheEntryToTheExit) {
  // Unturned, a tile's road opens towards -z and towards `otherEnd`.
  const std::pair<const char*, Vec3> tables[] = {{"RoadMapData/0Road", engine::kForward},
                                                 {"RoadMapData/90Road", engine::kRight}};
  for (const auto& [path, otherEnd] : tables) {
    const auto& rows = engine::LoadTemplate(path)->Get<Map>()->mapDatas;
    EXPECT_EQ(rows.size(), 4u);
    for (const MapData& row : rows) {
      for (size_t choice = 0; choice < row.outMap.size(); ++choice) {
        const engine::Quat turn = engine::FromAngles({0, row.outRotate.at(choice), 0});
        // inMap is the direction of travel into the tile, so its negative is the side one comes in
        // by. For a straight at yaw 0 with inMap and outMap both (0, 1), the sides are (0, 0, -1)
        // and (0, 0, 1), just where the unturned road opens.
        const Vec3 entry{-row.inMap.x, 0, -row.inMap.y};
        const Vec3 exit{row.outMap[choice].x, 0, row.outMap[choice].y};
        // The order is left open because a road can be driven from either end: a straight turned
        // by 180 degrees fits the same two sides.
        EXPECT_THAT((std::vector{turn * -engine::kForward, turn * otherEnd}),
                    testing::UnorderedElementsAre(IsNear(entry, 0.01f), IsNear(exit, 0.01f)))
            << path << " at yaw " << row.outRotate[choice];
      }
    }
  }
}

TEST_F(RoadTiles, AChainSpendsItsBudgetsAndEndsFacingTheRoad) {
  const auto builder = Generate("easyCount: 2, mediumCount: 2, hardCount: 1");
  // Generate has built once already. This second build must replace the first, or there would be
  // more than seven children: five tiles for the budgets 2 + 2 + 1, and two more.
  builder->CrearWorld();
  ASSERT_EQ(builder->object->ChildCount(), 7);
  EXPECT_EQ(builder->BestTime, 65);
  for (size_t index = 1; index < builder->loadmap.size(); ++index) {
    const Map& before = *builder->loadmap[index - 1];
    const Vec3 step = Vec3(before.outMapVec.x, 0, before.outMapVec.y) * 130.f;
    EXPECT_THAT(builder->loadmap[index]->object->Position(), IsNear(before.object->Position() + step, 0.01f));
  }
  const engine::Object& end = *builder->loadmap.back()->object;
  EXPECT_THAT(end.Position() + end.Forward() * 130.f, IsNear(builder->mapsPosition.back(), 0.1f));
}

TEST_F(RoadTiles, ATileNeedsABudgetInEachOfItsClasses) {
  AddFile("Mixed.yaml", "Map: {easy: true, medium: true}");
  // Three easy tiles are allowed, but the one tile on offer is medium as well and that budget is
  // 0, so none is laid and the end lies a single 130 m step from the origin.
  const auto builder = Generate("maps: [{use: Mixed}], easyCount: 3, mediumCount: 0, hardCount: 0");
  EXPECT_TRUE(builder->mapsName.empty());
  EXPECT_THAT(builder->endMapPosition, IsNear(Vec3(0, 0, 130), 0.01f));
}

TEST_F(RoadTiles, TheRecordIsRebuiltInTheChosenVariant) {
  shell::SceneChanger::index() = 2;
  Make("use: RoadMapData/Horseshoe");
  Frames(3);
  EXPECT_EQ(engine::FindAllByType<Map>().size(), 4u);
  const auto bend = engine::FindByName("Bend");
  EXPECT_THAT(bend->Position(), IsNear(Vec3(-65, 0, 65), 0.01f));
  for (const std::string name : {"0", "1", "2", "3"}) EXPECT_EQ(bend->Child(name)->IsActive(), name == "2");
}

using Dressing = test::WorldTest;

TEST_F(Dressing, EveryMapHasOneSunOneLandAndItsOwnTrees) {
  const std::pair<std::string, const char*> maps[] = {{"scene1", "0"}, {"scene2", "1"}, {"scene3", "2"},
                                                      {"scene4", "0"}, {"scene5", "3"}, {"scene6", "0"}};
  for (const auto& [key, variant] : maps) {
    shell::Player()->nowScene = key;
    const auto world = Make("use: Maps/World");
    EXPECT_EQ(world->GetAllInChildren<engine::Light>().size(), 1u);
    EXPECT_EQ(world->GetInChildren<engine::Terrain>()->object->Parent()->name, key);
    const auto tree = Make("use: Props/Oak", world);
    EXPECT_EQ(tree->GetInChildren<engine::MeshRenderer>()->object->name, variant);
    world->DestroyNow();
  }
}

TEST_F(Dressing, AnItemIsExchangedInPlaceOrThinnedOut) {
  // The outer list goes by variant: Creart0 takes the first entry, which holds a lamp, and Creart1
  // the second, whose density of 0 leaves nothing standing.
  AddFile("Skin/Post.yaml", "ItemSkin: {skinList: [{skinList: [{use: Props/Lamp}]}, {density: 0}]}");
  constexpr auto kGroup = "{qb_Group: {}, children: [{at: [1, 0, 2], scale: 3, ItemSkin: {type: Post}}]}";
  const auto kept = Make<qb_Group>(kGroup);
  const auto thinned = Make<qb_Group>(kGroup);
  Frames();
  kept->Creart0();
  thinned->Creart1();
  Frames();
  ASSERT_EQ(kept->object->ChildCount(), 1);
  EXPECT_EQ(kept->object->Child("Lamp")->Position(), Vec3(1, 0, 2));
  EXPECT_EQ(kept->object->Child("Lamp")->LocalScale(), Vec3(3));
  EXPECT_EQ(thinned->object->ChildCount(), 0);
}

TEST_F(Dressing, APlaceholderGivesWayToItsTemplate) {
  const auto parent = Make("children: [{at: [4, 0, 0], Replace: {replaceObj: {use: Props/Lamp}}}]");
  Frames();
  ASSERT_EQ(parent->ChildCount(), 1);
  EXPECT_EQ(parent->Child("Lamp")->Position(), Vec3(4, 0, 0));
}

TEST_F(Dressing, AFallingThingStartsOverWhenItLands) {
  const auto drop = Make<RespawnController>(R"(children:
    - {name: Floor, BoxCollider: {size: [40, 1, 40]}}
    - {RigidBody: {}, SphereCollider: {}, RespawnController: {RespawnCollider: Floor}})");
  const auto height = [&] { return drop->object->Position().y; };
  EXPECT_TRUE(RunUntil([&] { return height() > 19; }));
  // The fall has to be seen in between. Without this wait the next one would be met at once by the
  // height the thing started from, even if it did not come back.
  EXPECT_TRUE(RunUntil([&] { return height() < 5; }));
  EXPECT_TRUE(RunUntil([&] { return height() > 19; }));
}

}  // namespace
}  // namespace gameplay
