/*
 * Builds meshes from short YAML models and checks them by measurement: signed volume, area,
 * facing, bounds and counts of vertices and triangles. Build works from text in memory, while the
 * ModelFiles tests add files and go through Load, since a model that uses another needs a name to
 * look up. Measure folds a mesh into sums that can be worked out by hand, so tables pair a line of
 * YAML with its expected number. The last tests fill Mesh arrays directly; there Commit must
 * follow a change to the arrays, and cutting into segments comes after Commit.
 */
#include "engine/model/model.h"

#include <array>
#include <cfloat>
#include <set>

#include "engine/content/assets.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The file name given here is the one that error messages carry, and the test of mistakes looks
// for it.
Mesh Build(std::string_view yaml) { return BuildModel(ParseYaml(yaml, "test.model.yaml")); }

struct Measures {
  float volume = 0;  // negative when the faces look inward
  float area = 0;
  Vec3 facing{0};  // the sum of the faces' areas along their normals: zero for a closed surface
  bool normalsAgree = true;
};

// Expects whole triangles: the number of indices must be a multiple of 3.
Measures Measure(const Mesh& mesh) {
  Measures sum;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
    // Half the cross product is the triangle's area along its normal, with the side chosen by the
    // winding.
    const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
    // Adds the signed volume of the tetrahedron from the origin to the triangle. For a unit cube
    // with a corner at the origin, the three faces through the origin give 0 and the other three
    // 1/3 each, 1 in all. Over a closed surface the sum does not depend on where the solid stands.
    sum.volume += Dot(corner(0), area) / 3;
    sum.area += Length(area);
    sum.facing += area;
    // Looks at the normal of the first corner alone, and lets a triangle without area pass, as its
    // product is 0.
    sum.normalsAgree = sum.normalsAgree && Dot(mesh.normals[mesh.indices[i]], area) >= 0;
  }
  return sum;
}

auto IsAt(Vec3 place) { return test::IsNear(place, 1e-3f); }

TEST(Model, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
  // Volumes follow from the plain formulas. A taper of 0 makes a pyramid, 2 * 2 * 2 / 3, and a
  // mirror in x and z makes four boxes. The straight tube runs 4 + 4 + 4 = 12 at a section of 0.25
  // pi, so its corners must neither add nor lose anything. The bevelled box loses 12 * 1.6 * 0.02
  // along its edges and 5/6 of a 0.2 cube at its 8 corners, 0.437 in all; a bevelled extrusion is
  // cut at the rims of its two ends alone and keeps 7.701.
  const std::pair<const char*, float> solids[] = {
      {"box: [1, 2, 3]", 6},
      {"{box: [[2, 2, 2], [0, 0, 0]], bevel: 0.2}", 7.563f},
      {"{box: 2, taper: 0}", 8 / 3.0f},
      {"{box: 1, slant: [1, 2], at: [3, 0, 0], mirror: xz}", 4},
      {"{box: 1, scale: [-2, 1, 1]}", 2},
      {"{cylinder: [1, 2], sides: 128, axis: x}", 2 * kPi},
      {"{cone: [1, 3], sides: 128, axis: -z}", kPi},
      {"{ball: [1, 2, 3], sides: 128}", 8 * kPi},
      {"{lump: 1, rough: 0, detail: 4}", 4 * kPi / 3},
      {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 128}", 3 * kPi},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], axis: y, depth: [3, 1]}", 6},
      {"{extrude: [[0, 0], [2, 2]], round: 1, steps: 32, axis: x}", kPi},
      {"{extrude: [4, 4], holes: [[{arc: [0, 0, 1], steps: 32}]]}", 16 - kPi},
      {"{extrude: [2, 2], depth: 2, bevel: 0.2}", 7.701f},
      {"{tube: [[0, 0, 0], [0, 4, 0], [4, 4, 0], [4, 4, 4]], radius: 0.5, sides: 128}", 3 * kPi},
      {"{tube: [[0, 0, 0, 1, 2], [0, 0, 1, 1, 2], [0, 0, 2, 1, 2]], curve: 3, sides: 128}", 4 * kPi},
      {"{tube: [[0, 0, 0], [4, 0, 0], [4, 0, 4], [0, 0, 4]], closed: true, radius: 0.5, sides: 128}",
       4 * kPi},
  };
  for (const auto& [yaml, volume] : solids) {
    const Measures measures = Measure(Build(yaml));
    // Half a percent leaves room for facets: a circle of 128 sides has about 0.04 percent too
    // little area. A solid turned inside out, as a scale of -2 could make it, fails by its sign.
    EXPECT_NEAR(measures.volume, volume, volume / 200) << yaml;
    // A missing face would leave its own area over in this sum.
    EXPECT_THAT(measures.facing, IsAt(Vec3{0})) << yaml;
    EXPECT_TRUE(measures.normalsAgree) << yaml;
  }
}

TEST(Model, ConvexPartsWideEnoughToHideSomethingAreKeptAsCores) {
  // What gets no core here is concave, has a hole, tapers, is a lump, is of glass or is too thin
  // both ways. The last model counts 4 because its two boxes are mirrored.
  const std::pair<const char*, size_t> models[] = {
      {"box: [2, 2, 2]", 1},
      {"{box: [4, 3, 0.2], bevel: 0.05}", 1},  // a wall
      {"{box: [2, 0.5, 0.5]}", 0},             // a beam hides too little
      {"{cylinder: [1, 3]}", 1},
      {"{cone: [1, 3, 0.5]}", 1},
      {"{ball: [1, 1, 1]}", 1},
      {"{extrude: [[0, 0], [4, 0], [4, 3], [2, 5], [0, 3]], depth: 4}", 1},  // a gabled house
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 3}", 0},
      {"{extrude: [4, 4], holes: [[1, 1]], depth: 3}", 0},
      {"{box: 2, taper: 0.5}", 0},
      {"{lump: 2}", 0},
      {"{box: 2, slot: glass}", 0},
      {"{parts: [{box: 2}, {box: 2, at: [3, 0, 0]}], mirror: x, turn: [0, 30, 0]}", 4},
  };
  for (const auto& [yaml, count] : models) EXPECT_EQ(Build(yaml).cores.size(), count) << yaml;

  // Cores must go through the part's placement as the mesh does: x runs from 2 to 4, and the
  // doubled height from -2 to 2. The mesh repeats a corner for each face that meets there, the
  // core does not.
  const Mesh placed = Build("{box: 2, at: [3, 0, 0], scale: [1, 2, 1]}");
  ASSERT_EQ(placed.cores.size(), 1u);
  EXPECT_EQ(placed.cores[0].points.size(), 8u) << "each corner once";
  for (const Vec3& point : placed.cores[0].points) {
    EXPECT_NEAR(std::abs(point.x - 3), 1, 1e-4f);
    EXPECT_NEAR(std::abs(point.y), 2, 1e-4f);
  }
}

TEST(Model, FlatShapesCoverTheirAreaOnceAndFaceTheRightWay) {
  // The vector is the area along the side the shape faces. The notched panel has 4 - 1 = 3, the
  // one with six holes 7 * 5 - 6 = 29. The rounded ribbon is offset by 2 towards the inside of its
  // bend, so its arc has radius 10 - 2 = 8 and length 4 pi, plus two straight units. Dashes of 2
  // with gaps of 2 over a length of 9 cover 0 to 2, 4 to 6 and 8 to 9, which makes 5.
  const std::pair<const char*, Vec3> flats[] = {
      {"{panel: [2, 3], facing: -x}", {-6, 0, 0}},
      {"panel: [[0, 0], [1, 0], [2, 0], [2, 2], [1, 1], [0, 2]]", {0, 0, 3}},
      {"{panel: [[0, 0], [7, 5]], facing: y, holes: [[[1, 1], [2, 2]], [[3, 1], [4, 2]], [[5, 1], [6, 2]],"
       " [[1, 3], [2, 4]], [[3, 3], [4, 4]], [[5, 3], [6, 4]]]}",
       {0, 29, 0}},
      {"{ribbon: [[0, 0], [0, 10], [10, 10]], width: 2}", {0, 40, 0}},
      {"{ribbon: [[0, 0], [0, 11], [11, 11]], round: 10, steps: 64, offset: 2}", {0, 4 * kPi + 2, 0}},
      {"{ribbon: [[0, 0], [0, 5], [0, 9]], dash: [2, 2]}", {0, 5, 0}},
      {"{ribbon: [[0, 0], [0, 5], [5, 5], [5, 0]], closed: true}", {0, 20, 0}},
  };
  for (const auto& [yaml, facing] : flats) {
    const Measures measures = Measure(Build(yaml));
    EXPECT_THAT(measures.facing, IsAt(facing)) << yaml;
    // Equal lengths mean that nothing is turned over or covered twice: a flipped piece lowers the
    // facing sum and an overlap raises the area above what was worked out.
    EXPECT_NEAR(measures.area, Length(facing), 1e-3f) << yaml;
  }
}

TEST(Model, PartsArePlacedInTheDocumentedOrder) {
  // A part is scaled, then turned, then moved: the first box is stretched along z, and the turn
  // lays that length along x. In the third case the scale builds up from copy to copy but the step
  // does not shrink, so the last box has size 0.5 at y 8 and ends at 8.25. Two ring copies over
  // 180 degrees stand 90 apart, at z 5 and x 5. A group's own move comes after the mirrors inside
  // it, which takes -4 to 4 into -3 to 5.
  const struct {
    const char* yaml;
    Vec3 low, high;
  } cases[] = {
      {"{box: 1, scale: [1, 1, 4], turn: [0, 90, 0], at: [0, 5, 0]}", {-2, 4.5f, -0.5f}, {2, 5.5f, 0.5f}},
      {"{extrude: [[1, 2], [3, 4]], axis: x, depth: [5, 6]}", {5, 2, 1}, {6, 4, 3}},
      {"{box: 2, at: [9, 0, 0], repeat: {count: 3, step: [0, 4, 0], scale: 0.5}}",
       {8, -1, -1},
       {10, 8.25f, 1}},
      {"{box: 2, repeat: [{count: 2, step: [3, 0, 0]}, {count: 3, step: [0, 0, 3]}]}",
       {-1, -1, -1},
       {4, 1, 7}},
      {"{box: 2, at: [0, 0, 5], ring: {count: 2, arc: 180}, copies: [[0, 7, 0]]}", {-1, 6, -1}, {6, 8, 6}},
      {"{at: [1, 0, 0], parts: [{box: 2, at: [3, 0, 0], mirror: x}, {box: 99, when: false}]}",
       {-3, -1, -1},
       {5, 1, 1}},
      {"{ribbon: [[0, 0], [0, 4]], offset: 3, height: 1}", {2.5f, 0, 0}, {3.5f, 1, 4}},
  };
  for (const auto& [yaml, low, high] : cases) {
    const Mesh mesh = Build(yaml);
    EXPECT_THAT(mesh.boundsMin, IsAt(low)) << yaml;
    EXPECT_THAT(mesh.boundsMax, IsAt(high)) << yaml;
  }
}

TEST(Model, SharpEdgesSplitVerticesAndBevelsShareThem) {
  EXPECT_EQ(Build("box: 1").positions.size(), 24u);
  const Mesh bevelled = Build("{box: 1, bevel: 0.02, uv: x}");
  // Six faces of 2 triangles, twelve edge strips of 2 and eight corners of 1 make 12 + 24 + 8 =
  // 44. The bevels use the 24 vertices the faces have anyway.
  EXPECT_EQ(bevelled.TriangleCount(), 44u);
  EXPECT_EQ(bevelled.positions.size(), 24u);
  for (Vec3 normal : bevelled.normals) {
    EXPECT_GT(std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)}), 0.99f)
        << "sides look flat";
  }
}

TEST(Model, AGroupDressesOnlyThePartsWithoutALookOfTheirOwn) {
  const Mesh mesh = Build(R"(
    color: "#000"
    colorTop: "#fff"
    slot: paint
    parts:
      - {box: [[0, 0, 0], [1, 1, 1]]}
      - {panel: [[0, 2], [1, 4]], color: "#f00", finish: glass})");
  // The panel's own finish puts it into the glass run, although the group asks for the paint slot.
  ASSERT_EQ(mesh.subMeshes.size(), 2u);
  for (const SubMesh& run : mesh.subMeshes) {
    const bool glass = run.slot == SubMesh::kGlass;
    EXPECT_EQ(run.indexCount, glass ? 6u : 36u);
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
      const std::uint32_t vertex = mesh.indices[i];
      // The ramp from black to white spans the whole group, from y 0 to the panel's top at 4, so
      // the box gets no lighter than 0.25 even though the panel has a colour of its own.
      const float grey = mesh.positions[vertex].y / 4;
      EXPECT_EQ(mesh.colors[vertex], (glass ? Color{1, 0, 0} : Color{grey, grey, grey}));
      EXPECT_EQ(mesh.finishes[vertex].gloss > 0, glass);
    }
  }
}

TEST(Model, AFittedPictureReadsTheRightWayRoundFromItsSide) {
  const Mesh sign = Build("{panel: [4, 2], facing: z, uv: z}");
  for (std::size_t i = 0; i < sign.positions.size(); ++i) {
    // Seen from the side it faces, the sign has its low x on the right, so u is 1 where x is
    // negative; v is 1 at the top.
    EXPECT_EQ(sign.uvs[i], Vec2(sign.positions[i].x<0, sign.positions[i].y> 0));
  }
}

TEST(Model, MistakesAreReportedWithTheirLine) {
  // The second text is a piece of the message. For a misspelt word it is the name that was
  // probably meant.
  const std::pair<const char*, const char*> mistakes[] = {
      {"{box: 1, bevl: 0.1}", "bevel"},
      {"{cylindr: [1, 1]}", "cylinder"},
      {"{box: 1, finish: glos}", "gloss"},
      {"{at: [1, 2, 3]}", "needs a shape"},
      {"{cylinder: [1, 1], sides: 2}", "from 3"},
      {"{tube: [[1, 1, 1], [1, 1, 1]]}", "too few"},
      {"{ribbon: [[0, 0], [0, 9]], dash: [0, 1]}", "too short"},
      {"{ribbon: [[0, 0], [0, 1e30]], dash: [0.1, 0]}", "too many dashes"},
      {"{box: 1, mirror: w}", "x, y and z"},
      {"{lump: 1, detail: 4, repeat: {count: 9999}}", "too many"},
  };
  for (const auto& [part, complaint] : mistakes) {
    // Puts the part on the second line, which the message must then name.
    const std::string content = std::string("parts:\n  - ") + part;
    EXPECT_THAT([&] { Build(content); }, testing::ThrowsMessage<DataError>(
                                             AllOf(HasSubstr("test.model.yaml:2"), HasSubstr(complaint))));
  }
}

using ModelFiles = test::WorldTest;

TEST_F(ModelFiles, AUsedModelTakesParametersAndALookAndIsPlacedAsAWhole) {
  AddFile("Post.model.yaml", "{params: {tall: 1}, box: [1, $tall, 1], at: [0, $tall/2, 0], color: '#00f'}");
  // The post is 4 high with its middle at 4 / 2, so it stands on y 0, and the mirror puts a second
  // one at x -2. The colour given where the model is used wins over the blue in its file.
  AddFile("Gate.model.yaml",
          "parts: [{use: Post, with: {tall: 4}, at: [2, 0, 0], mirror: x, color: '#f00'}]");
  const auto gate = Load<Mesh>("Gate");
  EXPECT_THAT(gate->boundsMin, IsAt({-2.5f, 0, -0.5f}));
  EXPECT_THAT(gate->boundsMax, IsAt({2.5f, 4, 0.5f}));
  EXPECT_THAT(gate->colors, testing::Each(Color{1, 0, 0}));

  AddFile("Loop.model.yaml", "parts: [{use: Loop}]");
  EXPECT_THAT([] { Load<Mesh>("Loop"); }, testing::ThrowsMessage<DataError>(HasSubstr("uses itself")));
}

TEST_F(ModelFiles, ACopySeenFromAboveLacksOnlyTheUndersides) {
  // A board on a post: of their faces, only the bottoms face straight down.
  AddFile("Sign.model.yaml", R"(
seenFromAbove: true
parts:
  - {box: [2, 1, 2], at: [0, 3, 0], slot: board}
  - {cylinder: [0.1, 2.5], sides: 5, at: [0, 1.25, 0]}
)");
  const auto sign = Load<Mesh>("Sign");
  ASSERT_TRUE(sign->fromAbove);
  const Mesh& copy = *sign->fromAbove;
  // The board's underside is at 3 - 0.5, above the post's at 0.
  EXPECT_FLOAT_EQ(sign->undersidesTop, 2.5f);
  // Two triangles of the board, and the five about the middle of the post's bottom.
  EXPECT_EQ(copy.TriangleCount(), sign->TriangleCount() - 7);
  ASSERT_EQ(copy.subMeshes.size(), sign->subMeshes.size());
  for (std::size_t i = 0; i < copy.subMeshes.size(); ++i)
    EXPECT_EQ(copy.subMeshes[i].slot, sign->subMeshes[i].slot);
  // The full model is closed and its areas cancel out, so taking away the bottoms leaves their
  // area pointing up: 2 * 2 for the board, and five triangles of r * r * sin(72 degrees) / 2 for
  // the post.
  const float bottoms = 4 + 2.5f * 0.1f * 0.1f * std::sin(2 * kPi / 5);
  EXPECT_THAT(Measure(copy).facing, IsAt({0, bottoms, 0}));
  // Vertices that only the removed faces used must go as well.
  EXPECT_LT(copy.positions.size(), sign->positions.size());
  EXPECT_EQ(copy.cores.size(), sign->cores.size());

  // Only a whole model has one: as a part of another, the key is passed over.
  AddFile("Signs.model.yaml", "parts: [{use: Sign}, {use: Sign, at: [5, 0, 0]}]");
  const auto signs = Load<Mesh>("Signs");
  EXPECT_FALSE(signs->fromAbove);
  EXPECT_EQ(signs->TriangleCount(), 2 * sign->TriangleCount());
  EXPECT_FALSE(Build("box: 1").fromAbove);
}

TEST_F(ModelFiles, AFarModelIsBuiltWithTheModelsParametersAndOnlyForAWholeModel) {
  AddFile("Tree.model.yaml", R"(
params: {leaves: "#00ff00"}
parts:
  - {cylinder: [0.2, 2], sides: 8, at: [0, 1, 0]}
  - {cone: [1.5, 3], sides: 9, at: [0, 3, 0], color: $leaves}
far:
  from: 80
  seenFromAbove: true
  parts: [{cone: [1.5, 4], sides: 4, at: [0, 2.5, 0], color: $leaves}]
)");
  const auto tree = Load<Mesh>("Tree");
  ASSERT_TRUE(tree->far);
  EXPECT_FLOAT_EQ(tree->farFrom, 80);
  // Four sides and four triangles for the bottom: seenFromAbove adds a copy to the far model and
  // takes nothing from the model itself.
  EXPECT_EQ(tree->far->TriangleCount(), 8u);
  EXPECT_TRUE(tree->far->fromAbove) << "a far model has whole-model keys of its own";
  EXPECT_FALSE(tree->fromAbove);

  // Another model that is the tree with other leaves has the tree's far model, with those leaves.
  AddFile("RedTree.model.yaml", R"({use: Tree, with: {leaves: "#ff0000"}})");
  const auto red = Load<Mesh>("RedTree");
  ASSERT_TRUE(red->far);
  EXPECT_THAT(red->far->colors, testing::Each(Color{1, 0, 0, 1}));
  // As a part of another, it is passed over.
  AddFile("Trees.model.yaml", "parts: [{use: Tree}, {use: Tree, at: [5, 0, 0]}]");
  EXPECT_FALSE(Load<Mesh>("Trees")->far);

  // Given no model of its own, it is the model read with half the sides and steps, down to six sides (or as
  // few as it had), and without bevels.
  const Mesh coarse = Build(R"(
parts:
  - {ball: 1, sides: 12}
  - {cylinder: [0.5, 1], sides: 5, bevel: 0.1, at: [3, 0, 0]}
  - {tube: [[0, 0, 0], [0, 1, 0], [1, 2, 0]], curve: 3, sides: 10, at: [6, 0, 0]}
  - {box: 1, bevel: 0.2, at: [9, 0, 0]}
far: {from: 50})");
  // Written out by hand: 12 sides become 6, 5 stay as they were, and 10 would become 5 but stop at
  // 6; a curve of 3 steps becomes 1.
  const Mesh expected = Build(R"(
parts:
  - {ball: 1, sides: 6}
  - {cylinder: [0.5, 1], sides: 5, at: [3, 0, 0]}
  - {tube: [[0, 0, 0], [0, 1, 0], [1, 2, 0]], curve: 1, sides: 6, at: [6, 0, 0]}
  - {box: 1, at: [9, 0, 0]})");
  ASSERT_TRUE(coarse.far);
  EXPECT_FLOAT_EQ(coarse.farFrom, 50);
  // Exact equality, not nearness: both must go through the same steps in the same order.
  EXPECT_EQ(coarse.far->positions, expected.positions);
  EXPECT_EQ(coarse.far->indices, expected.indices);
  EXPECT_GT(coarse.TriangleCount(), 2 * coarse.far->TriangleCount());
  EXPECT_EQ(Build("{ball: 1, sides: 12}").TriangleCount(),
            Build("{ball: 1, sides: 12, far: {from: 5}}").TriangleCount())
      << "the model itself is read in full";
  EXPECT_THROW(Build("{box: 1, far: {box: 1}}"), DataError) << "without the distance";
}

TEST(Mesh, CommitCompletesAMeshMadeInCodeAndRejectsBadIndices) {
  Mesh mesh;
  mesh.positions = {{0, 0, 0}, {0, 0, 2}, {3, 0, 0}};
  // Cross((0, 0, 2), (3, 0, 0)) is (0, 6, 0), so this winding faces up.
  mesh.indices = {0, 1, 2};
  mesh.Commit();
  EXPECT_THAT(mesh.normals, testing::Each(IsAt(kUp)));
  EXPECT_THAT(mesh.boundsMax, IsAt(Vec3(3, 0, 2)));

  const auto version = mesh.version;
  // The mesh named no sub-mesh, so Commit has to make one over all indices, and a later Commit has
  // to stretch it to the triangle added here.
  mesh.indices.insert(mesh.indices.end(), {2, 1, 0});
  mesh.Commit();
  EXPECT_EQ(mesh.subMeshes.at(0).indexCount, 6u);
  EXPECT_NE(mesh.version, version);

  // Each sub-mesh is measured by its own triangles.
  mesh.positions.push_back({-5, 4, 1});
  mesh.indices.insert(mesh.indices.end(), {0, 1, 3});
  // The second run uses vertices 0, 1 and 3, so its box ends at x 0 and must not take in vertex 2
  // at x 3.
  mesh.subMeshes = {{"", 0, 6}, {"paint", 6, 3}};
  mesh.Commit();
  EXPECT_THAT(mesh.subMeshes[0].boundsMin, IsAt(Vec3(0, 0, 0)));
  EXPECT_THAT(mesh.subMeshes[0].boundsMax, IsAt(Vec3(3, 0, 2)));
  EXPECT_THAT(mesh.subMeshes[1].boundsMin, IsAt(Vec3(-5, 0, 0)));
  EXPECT_THAT(mesh.subMeshes[1].boundsMax, IsAt(Vec3(0, 4, 2)));

  // There are four positions, so 4 is the first index out of range.
  mesh.indices.back() = 4;
  EXPECT_THROW(mesh.Commit(), std::out_of_range);
}

/// A row of `count` squares of `side` along x, from `from`, in a sub-mesh of its own.
void AddRow(Mesh& mesh, std::string slot, float from, int count, float side = 1, float alpha = 1) {
  // Noted before the squares are added, so that a row appended to a filled mesh starts where the
  // last one ended.
  const auto first = static_cast<std::uint32_t>(mesh.indices.size());
  for (int square = 0; square < count; ++square) {
    // Neighbouring squares share no vertices, so a row of 300 has 1200 of them.
    const auto corner = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2& at : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      mesh.positions.push_back({from + (float(square) + at.x) * side, 0, at.y * side});
      mesh.colors.push_back({1, 1, 1, alpha});
    }
    mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
  }
  mesh.subMeshes.push_back({std::move(slot), first, static_cast<std::uint32_t>(mesh.indices.size()) - first});
}

/// The triangles of a run of indices, each from its lowest index on, so that the winding is kept.
std::multiset<std::array<std::uint32_t, 3>> TrianglesOf(const Mesh& mesh, const SubMesh& run) {
  std::multiset<std::array<std::uint32_t, 3>> triangles;
  for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
    std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    // Turns (2, 0, 1) into (0, 1, 2), while the reversed (2, 1, 0) becomes (0, 2, 1) and stays
    // different. Sorting would make the two alike and hide a flipped triangle.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    triangles.insert(corners);
  }
  return triangles;
}

TEST(Mesh, ALongMeshIsCutIntoSquaresThatKeepEachSubMeshsTrianglesAndBoxThem) {
  Mesh mesh;
  AddRow(mesh, "", -150, 300);
  AddRow(mesh, "road", -150, 300);
  AddRow(mesh, "clear", -150, 300, 1, 0.5f);  // may be see-through, so its order shows
  AddRow(mesh, std::string(SubMesh::kGlass), -150, 300);
  mesh.Commit();
  // Cutting reorders the indices in place, so the state before it has to be copied to compare
  // with.
  const Mesh whole = mesh;
  mesh.CutIntoSegments(20);

  std::vector<std::uint32_t> segmentsOf(mesh.subMeshes.size(), 0), covered(mesh.subMeshes.size(), 0);
  std::uint32_t next = 0;
  for (const Segment& segment : mesh.segments) {
    // The first segment met of a sub-mesh must start where the sub-mesh does; those after it must
    // join on without a gap. This also needs the segments of one sub-mesh to stand together in the
    // list.
    if (segmentsOf[segment.subMesh]++ == 0) next = mesh.subMeshes.at(segment.subMesh).firstIndex;
    EXPECT_EQ(segment.firstIndex, next) << "segments follow one another through their sub-mesh";
    next += segment.indexCount;
    covered[segment.subMesh] += segment.indexCount;
    float lowest = FLT_MAX, highest = -FLT_MAX;
    for (std::uint32_t i = segment.firstIndex; i < segment.firstIndex + segment.indexCount; ++i) {
      const Vec3 at = mesh.positions[mesh.indices[i]];
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, segment.boundsMin)) &&
                  glm::all(glm::lessThanEqual(at, segment.boundsMax)));
      lowest = std::min(lowest, at.x);
      highest = std::max(highest, at.x);
    }
    EXPECT_LE(highest - lowest, 21) << "a square and the triangles that reach out of it";
  }
  // A row of 300 units cut every 20 makes 15 segments. The half-transparent row and the glass stay
  // whole, because their drawing order shows.
  EXPECT_EQ(segmentsOf, (std::vector<std::uint32_t>{15, 15, 0, 0}));
  for (std::size_t index = 0; index < mesh.subMeshes.size(); ++index) {
    const SubMesh& run = mesh.subMeshes[index];
    EXPECT_EQ(TrianglesOf(mesh, run), TrianglesOf(whole, run));
    const auto indices = [&](const Mesh& of) {
      return std::vector(of.indices.begin() + run.firstIndex,
                         of.indices.begin() + run.firstIndex + run.indexCount);
    };
    if (segmentsOf[index] == 0) {
      EXPECT_EQ(indices(mesh), indices(whole)) << run.slot << " keeps its order";
    } else {
      EXPECT_EQ(covered[index], run.indexCount) << run.slot << " is all in segments";
    }
  }

  mesh.Commit();
  EXPECT_TRUE(mesh.segments.empty()) << "they would not fit what has changed";
  // The first row has 600 triangles but is just 30 long; the second is 300 long but has just 200
  // triangles.
  for (const auto& [count, side] : {std::pair(300, 0.1f), std::pair(100, 3.f)}) {
    Mesh small;
    AddRow(small, "", 0, count, side);
    small.Commit();
    small.CutIntoSegments(20);
    EXPECT_TRUE(small.segments.empty()) << "too short, or too few triangles, to be worth it";
  }
  // Dashes of 0.2 with gaps of 0.2 over 300 units make about 750 pieces, long and rich enough to
  // be cut without the caller asking for it.
  EXPECT_FALSE(
      Build("{ribbon: [[0, 0], [0, 300]], width: 0.2, height: 1, dash: [0.2, 0.2]}").segments.empty())
      << "what a model builds";
}

}  // namespace
}  // namespace engine
