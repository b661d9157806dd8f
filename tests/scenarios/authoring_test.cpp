// What `scenetool` writes, played in the game.
#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "gameplay/world/road_tiles.h"
#include "scenarios/game_test.h"
#include "support/program.h"

namespace {

// Edits a draft with the real `scenetool` program, so the tests play what the tool saved to disk
// and not an object built in memory.
class Authoring : public test::GameTest {
 protected:
  /// Runs the steps on the YAML, and gives what is saved.
  std::string Edit(const std::string& yaml, std::vector<std::string> steps) {
    const std::string file = driver.options.game.dataFolder + "/Draft.yaml";
    engine::files::Write(file, yaml);
    // The file and the flag must precede the steps on the command line, so they go in at the
    // front.
    steps.insert(steps.begin(), {file, "--save"});
    const test::ProgramResult result = test::RunProgram("scenetool", steps);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return engine::files::Read(file);
  }
};

TEST_F(Authoring, AGeneratedRoadIsRebuiltTileByTile) {
  const std::string road = Edit("use: RoadMapData/Builder",
                                {"set .:RoadMapCreator.easyCount 2", "set .:RoadMapCreator.mediumCount 1",
                                 "run .:RoadMapCreator.CrearWorld"});
  StartIn("Help");
  Play("wait 0.5");
  const auto builder = engine::Build(engine::ParseYaml(road))->Get<gameplay::RoadMapCreator>();
  // Removes the children that the tool saved before the builder gets its first frames. The maps
  // counted below are then the ones made in play.
  for (const auto& preview : builder->object->Children()) preview->Destroy();
  Play("wait 0.5");
  EXPECT_EQ(builder->BestTime, 39);
  EXPECT_EQ(engine::FindAllByType<gameplay::Map>().size(), 5);
  EXPECT_EQ(builder->mapsPosition.at(0), engine::Vec3(0, 0, 130));
}

TEST_F(Authoring, AFlattenedLayoutIsWon) {
  const std::string flat =
      Edit(R"(
children:
  - use: Level/Parts/Mission
    with: {start: [-20, 0, -46]}
    EasyPrefabNode: {AutoCreat: true}
    children:
      - {use: Level/Parts/GuidePoint, each: [[-20, 8], [0, 36], [20, 12]]}
      - {use: Level/Parts/Park, at: [20, 0, -32], turn: 180})",
           {"run Mission:EasyPrefabNode.GetNowData", "run Mission:EasyPrefabNode.CleanNodes"});
  // The nodes written by hand must be gone. If they were still there, the win below would not show
  // that the data stored by GetNowData is enough, which is also why that step runs before
  // CleanNodes.
  ASSERT_THAT(flat, testing::Not(testing::HasSubstr("- {use: Level/Parts/GuidePoint")));
  StartIn("ingame");
  // Takes the place of the first level's layout, and goes in after StartIn has restarted the game.
  engine::TheContent().Put("Level/Level1.yaml", flat);
  Play("drive\nuntil text LEVEL COMPLETE");
}

}  // namespace
