/*
 * Drives the scene tool as a user would: Open sets up a scene file, Do runs a list of steps on it,
 * and the tests compare the printed text or the saved file. Only a run with "--save" changes the
 * file, so later runs start from the last saved state. Most scenes come from kYard or from lines
 * of points made by Line. The last test works on a spline connector in a running world instead.
 */
#include "tools/scenetool_test.h"

#include "engine/core/text.h"
#include "support/world_test.h"
#include "tools/scene_object_selector.h"
#include "tools/spline_tools.h"

namespace test {
namespace {

using testing::HasSubstr;

// Each object differs in something a condition can pick out: Kerb has a tag and a collider, Sign a
// turn, a layer and a second material, Shed is inactive and scaled, and Label has an outline.
constexpr const char* kYard = R"(
children:
  - name: MainRoad_01
    children:
      - {name: Kerb, at: [1, 0, 0], tag: Stone, MeshRenderer: {material: {color: "#f00"}}, BoxCollider: {}}
      - {name: Sign, turn: 90, layer: 10, MeshRenderer: {material: {color: "#0f0"}, materials: {a: {shading: Additive}}}}
  - {name: Shed, active: false, scale: 2, MeshRenderer: {material: {color: "#f00"}}}
  - {name: Label, Text: {text: Hi, outline: 0.1}}
  - {name: Truck, use: Vehicles/car1}
)";

// Each point becomes a child object. A point of two numbers lies on the ground: [4, 9] stands for
// [4, 0, 9].
std::string Line(const std::string& name, const std::string& points) {
  return "{name: " + name +
         ", Spline: {interpolation: Linear}, MeshRenderer: {}, children: [{name: Point, each: " + points +
         "}]}";
}

TEST_F(SceneTool, ConditionsCutTheSelectionDown) {
  struct Case {
    std::string condition, field, action, results;
  };
  // Words match parts of names in any case, so "road" finds MainRoad_01 and "ton" finds Stone,
  // while an empty word is skipped. The scale case shows that the inactive Shed is searched too.
  const Case cases[] = {
      {"Component", "expectComponent true", "CullResult", R"(["MainRoad_01/Kerb"])"},
      {"Name", "parentKeyWords [road]", "CullResult", R"([".","MainRoad_01/Kerb","MainRoad_01/Sign"])"},
      {"Name", "selfExceptWords ['', a, E]", "CullResult", R"(["MainRoad_01/Sign"])"},
      {"TagAndLayer", "expectTags [ton]", "CullResult", R"(["MainRoad_01/Kerb"])"},
      {"TagAndLayer", "expectLayers [10]", "CullResult", R"(["MainRoad_01/Sign"])"},
      {"Renderer", "requireMultiMatetrial true", "CullResult", R"(["MainRoad_01/Sign:MeshRenderer#1"])"},
      {"Renderer", "exceptShaders [Additive]", "CullResult",
       R"(["MainRoad_01/Kerb:MeshRenderer#1","Shed:MeshRenderer#1"])"},
      {"Text", "exceptFontsStyle [Outlined]", "CullResult", "[]"},
      {"Transform", "targetValue 2", "CullTranformLocalScaleY", R"(["Shed"])"},
      {"Transform", "flag 1", "CullTranformLocalRotationY", R"(["MainRoad_01/Sign"])"},
      {"Transform", "flag 2", "CullTranformLocalPositionX", "[]"},
  };
  Open(kYard);
  for (const auto& [condition, field, action, results] : cases) {
    const std::string filter = "Selector" + condition + "Condition";
    // Nothing is saved, so every case starts from the same yard. Truck goes first to keep the
    // template's own parts out of the results.
    EXPECT_EQ(Do({"remove Truck", "add . SceneObjectSelector", "add . " + filter,
                  "set .:" + filter + "." + field, "run .:SceneObjectSelector.SearchType",
                  "run .:" + filter + "." + action, "get .:SceneObjectSelector.results"}),
              results + "\n")
        << field;
  }
}

TEST_F(SceneTool, MaterialPairsChainAndTheSavedFileKeepsItsUses) {
  Open(kYard);
  const std::string tree = Do({"list"});
  // The pairs apply in turn: Kerb goes from #f00 to #0f0 by the first and on to #00f by the
  // second. Shed lies outside MainRoad_01 and keeps #f00. The three helpers are removed before
  // saving, so that the object list can match the one from the start.
  Do({"add MainRoad_01 SceneObjectSelector", "add MainRoad_01 SelectorRendererCondition",
      "add MainRoad_01 MaterialReplace",
      R"(set MainRoad_01:MaterialReplace.oldMaterials [{color: "#f00"}, {color: "#0f0"}])",
      R"(set MainRoad_01:MaterialReplace.newMaterials [{color: "#0f0"}, {color: "#00f"}])",
      "run MainRoad_01:SelectorRendererCondition.CullResultWithResearch",
      "run MainRoad_01:MaterialReplace.Replace", "remove MainRoad_01:MaterialReplace",
      "remove MainRoad_01:SelectorRendererCondition", "remove MainRoad_01:SceneObjectSelector", "--save"});
  EXPECT_EQ(Do({"get Kerb:MeshRenderer.material", "get Shed:MeshRenderer.material"}),
            "{\"color\":\"#00f\"}\n{\"color\":\"#f00\"}\n");
  // Truck is saved as a reference to its template, not as the objects built from it.
  EXPECT_THAT(Saved(), HasSubstr("{use: Vehicles/car1, name: Truck}"));
  EXPECT_EQ(Do({"list"}), tree);
}

TEST_F(SceneTool, AnObjectIsSwappedForATemplateInItsPlace) {
  Open(kYard);
  Do({"add . SceneObjectTemplateReplace",
      "set .:SceneObjectTemplateReplace.targetTemplate {use: Vehicles/car2}",
      "run .:SceneObjectTemplateReplace.Swap Kerb", "--save"});
  // Name and position stay, while the tag, renderer and collider of the old Kerb are gone.
  EXPECT_THAT(Saved(), HasSubstr("{use: Vehicles/car2, name: Kerb, at: [1, 0, 0]}"));
}

TEST_F(SceneTool, JoinsThinsAndFillsInSplines) {
  const std::string makePlane = "add A SplinePlaneMaker";  // to print the points
  Open("children: [" + Line("A", "[[0, 0], [2, 0]]") + ", " + Line("C", "[[4, 0], [4, 9]]") + ", " +
       Line("B", "[[2.3, 5, 0], [4, 0]]") + "]");
  // With height counted, A's end at (2, 0, 0) is 5 below B's start, so these two stay apart. B
  // still takes in C, which starts where B ends.
  EXPECT_THAT(Do({"add . SplineConnector", "set .:SplineConnector.ignoreHeighOffset false",
                  "run .:SplineConnector.ConnectSplines", "get .:SplineConnector.sourceSplineList"}),
              HasSubstr(R"(["A","B"])"));
  // By default height is ignored, and the 0.3 between A and B is close enough. A then ends at (4,
  // 0) and meets C as well.
  EXPECT_THAT(Do({"add . SplineConnector", "run .:SplineConnector.ConnectSplines",
                  "get .:SplineConnector.sourceSplineList", "--save"}),
              HasSubstr("Connect : A --> B\nConnect : A --> C\n[\"A\"]"));
  // Thinning leaves the corners (0, 0), (4, 0) and (4, 9). With a maxDistance of 3 the side of 9
  // is cut into three parts, while the side of 4 stays whole.
  EXPECT_THAT(Do({"add . SplineSegmentManager", "run .:SplineSegmentManager.DecreaseSegmentCount",
                  "set .:SplineSegmentManager.maxDistance 3",
                  "run .:SplineSegmentManager.IncreaseSegmentCount", makePlane, "step", "mesh A"}),
              HasSubstr("vertices [[0,0,0],[4,0,0],[4,0,3],[4,0,6],[4,0,9]]"));
}

TEST_F(SceneTool, TheLongerSplineAbsorbsTheOtherWhenLikeEndsMeet) {
  Open("children: [" + Line("A", "[[0, 0], [-2, 0]]") + ", " + Line("B", "[[0, 0], [1, 0], [1, 1]]") + "]");
  // Both lines start at (0, 0) and measure 2, but B has three points to A's two and is the one
  // that remains. A's points go in front of it in reverse, and the shared point appears once.
  EXPECT_THAT(Do({"add . SplineConnector", "set .:SplineConnector.targetConnectType FirstConnectFirst",
                  "run .:SplineConnector.ConnectSplines", "add B SplinePlaneMaker", "step", "mesh B"}),
              HasSubstr("vertices [[-2,0,0],[0,0,0],[1,0,0],[1,0,1]]"));
}

TEST_F(SceneTool, MakesAFenceAndAPlaneAndAgainAfterSaving) {
  Open("children: [" + Line("Fence", "[[0, 0], [4, 0]]") + ", " + Line("Lawn", "[[0, 0], [0, 4], [6, 0]]") +
       "]");
  // The fence has a vertex on the ground and one 1 above it for each point, so two points give
  // four vertices and two triangles. The lawn's texture coordinates are its positions divided by
  // the unit size of 2, so x = 6 gives 3. "Both" adds the same triangle again in reverse order, to
  // be seen from below.
  const std::string meshes =
      Do({"add Fence SplineFenceMaker", "add Lawn SplinePlaneMaker",
          "set Lawn:SplinePlaneMaker.textureUnitSize 2", "set Lawn:SplinePlaneMaker.normalDirection Both",
          "step", "mesh Fence", "mesh Lawn", "--save"});
  EXPECT_EQ(
      meshes,
      "vertices [[0,0,0],[0,1,0],[4,0,0],[4,1,0]]\nuvs [[0,0],[0,1],[4,0],[4,1]]\ntriangles [0,1,3,0,3,2]\n"
      "vertices [[0,0,0],[0,0,4],[6,0,0]]\nuvs [[0,0],[0,2],[3,0]]\ntriangles [0,1,2,2,1,0]\n");
  // The makers were saved with their settings, so a step on the reopened file must build equal
  // meshes.
  EXPECT_EQ(Do({"step", "mesh Fence", "mesh Lawn"}), meshes);
  EXPECT_THAT(Do({"list Lawn"}), HasSubstr("MeshCollider"));
  // A closed spline leads the fence back to its first point, whose two vertices are repeated at
  // the end.
  EXPECT_THAT(Do({"add Lawn SplineFenceMaker", "set Lawn:Spline.closed true", "step", "mesh Lawn"}),
              HasSubstr("[6,1,0],[0,0,0],[0,1,0]]"));
}

TEST_F(SceneTool, MovesARectanglesAnchorsToWhereItStands) {
  Open(
      "{Rect: {size: [200, 100]}, children: [{name: Box, at: [50, 0], Rect: {anchor: FillHeight, size: [20, "
      "-10]}}]}");
  // Box stands 50 right of the centre of a parent 200 wide, so its anchor becomes 0.5 + 50 / 200 =
  // 0.75. It filled the parent's height of 100 less 10, which is now written as a plain size of
  // 90.
  EXPECT_EQ(Do({"add Box RectTransformInfoViewer", "step",
                "run Box:RectTransformInfoViewer.SetAllAnchorToParentAnchor", "get Box:Rect.anchor",
                "get Box:Rect.size"}),
            "[0.75,0.5,0.75,0.5]\n[20,90]\n");
}

TEST_F(SceneTool, FindsAssetsByKindAndWord) {
  using tools::SceneObjectSelector;
  Open("{}");
  const std::string scenes = SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::Scene);
  EXPECT_EQ(Do({"find " + scenes + " Loading"}), "Scenes/Loading\n");
  EXPECT_EQ(Do({"find " + SceneObjectSelector::GetFilterStr<engine::Object>() + "FadeCanvas"}),
            "FadeCanvas\n");
  // An unknown kind has to be an error, not an empty result.
  EXPECT_NE(Try({"find kind:Nothing"}).exitCode, 0);
}

TEST_F(SceneTool, AMistakeGivesOneLineAndLeavesTheFileAlone) {
  const std::string text =
      "children: [" + Line("A", "[[0, 0], [20, 0]]") + "]\nSplineSegmentManager: {results: [A]}\n";
  Open(text);
  const std::pair<std::string, std::string> cases[] = {
      {"list Z", "no object \"Z\""},
      {"add A Splyne", "the nearest is \"Spline\""},
      {"get A:Spline.clsed", "the nearest is \"closed\""},
      {"run A:Spline.Refrsh", "the nearest is \"Refresh\""},
      {"set A:Spline.closed maybe", "expected true or false"},
      {"set A:Spline.closed [", "the value:"},
      {"get A:Text.text", "has no Text"},
      {"get A", "expected PATH:Class.member"},
      {"fly", "no step"},
      {"run .:SplineSegmentManager.IncreaseSegmentCount", "maxDistance above 0"},
  };
  for (const auto& [step, message] : cases) {
    // The first step is valid and would change the file, so an unchanged file shows that one
    // failing step keeps all of them from being saved.
    const ProgramResult result = Try({"set A:Spline.closed true", step, "--save"});
    EXPECT_EQ(result.exitCode, 1) << step;
    // Splitting one line that ends in a newline gives the line and an empty string, so a second
    // line of output would fail here.
    EXPECT_THAT(engine::Split(result.output, "\n"), testing::ElementsAre(HasSubstr(message), ""));
    EXPECT_EQ(Saved(), text);
  }
  EXPECT_THAT(RunProgram("scenetool", {"No/Such"}).output, HasSubstr("there is no file"));
}

using SplinesInPlay = WorldTest;

TEST_F(SplinesInPlay, AnAbsorbedSplineIsNotMetAgain) {
  // B begins and ends at (2, 0). Once A has taken it in, A's new end lies on B's start again, so a
  // B that was still in the running would be joined a second time.
  const auto connector = Make<tools::SplineConnector>(
      "{SplineConnector: {sourceSplineList: [A, B]}, children: [" + Line("A", "[[0, 0], [2, 0]]") + ", " +
      Line("B", "[[2, 0], [3, 3], [2, 0]]") + "]}");
  connector->ConnectSplines();
  ASSERT_EQ(connector->sourceSplineList.size(), 1u);
  // Two points of A and three of B, with the shared one counted once.
  EXPECT_EQ(connector->sourceSplineList[0]->PointCount(), 4);
}

}  // namespace
}  // namespace test
