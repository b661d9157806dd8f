/*
 * Builds small scenes from YAML text and checks what the renderer decides about them, without
 * comparing drawn frames. View tests make objects, usually let a frame pass, then ask a
 * ViewPlanner for a plan and compare its solids and shadow casters with the meshes expected.
 * Picture tests work on textures and bitmaps alone and need no world. Where a table of cases
 * shares one world, each object is destroyed before the next is made, because the helper expects
 * exactly one mesh in the plan.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/terrain.h"
#include "engine/render/view_planner.h"
#include "engine/storage/files.h"
#include "support/world_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Keeps the visibility changes that it is told of.
class Lookout : public Component, public VisibilityListener {
 public:
  // One entry for each call, in order, so a repeated report would show up as two equal neighbours.
  std::vector<bool> heard;
  void OnVisibilityChanged(bool visible) override { heard.push_back(visible); }
};
COMPONENT(Lookout, Component);

using Scenery = test::WorldTest;

/// What a view of 1280 by 720 from the eye plans of the scene.
ViewPlan PlanScene(Vec3 eye, Quat rotation, Lens lens = {}) {
  ViewPlanner planner = ViewPlanner::InScene({{eye, rotation, lens, {}, {1280, 720}}});
  // The scene has to be added before Finish for its meshes to be in the plan. Tests that only need
  // the shadow's placement leave this step out.
  planner.AddScene();
  return planner.Finish();
}

/// That the plan draws one mesh, `shown`, and casts one shadow, with `casting`.
void ExpectDrawnAs(const ViewPlan& plan, const std::shared_ptr<const Mesh>& shown,
                   const std::shared_ptr<const Mesh>& casting) {
  // The size is asserted first because the next line indexes the list. A failed ASSERT leaves only
  // this helper, so the calling loop still goes on to destroy its object.
  ASSERT_EQ(plan.solids.size(), 1u);
  EXPECT_EQ(plan.solids[0].mesh, shown);
  ASSERT_EQ(plan.shadow->casters.size(), 1u);
  EXPECT_EQ(plan.shadow->casters[0].mesh, casting);
}

// Goes through a real file because SavePng writes to a path. The bytes are returned as a copy, so
// they don't depend on the folder.
std::string PngBytes(const Bitmap& bitmap) {
  const test::TemporaryFolder folder;
  SavePng(bitmap, folder.Path() / "picture.png");
  return files::Read(folder.Path() / "picture.png");
}

TEST(Pictures, DamagedOrOversizedBytesGiveNoTexture) {
  Bitmap original(40, 30, {10, 20, 30, 200});
  // One opaque red pixel among translucent ones: a round trip that mixed up rows, channels or
  // alpha would no longer equal the original.
  original.At(3, 1) = {255, 0, 0, 255};
  const std::string png = PngBytes(original);
  EXPECT_EQ(Texture::FromBytes(png)->Pixels().pixels, original.pixels);

  using namespace std::string_literals;
  // The s suffix matters: it keeps the zero bytes inside the literal, where a plain C string would
  // end at the first of them.
  const std::string hugeJpeg = "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\x00\xFF\x00\x03"s + std::string(64, '\1');
  // The cases run from nothing at all, through text and a PNG cut off early or halfway, to a valid
  // PNG one pixel wider than Bitmap::kMaxSide. Each must give a null texture and not a partly
  // filled one.
  for (const std::string& bytes : {""s, "<html>404</html>"s, png.substr(0, 12), png.substr(0, png.size() / 2),
                                   "\xFF\xD8\xFF"s, hugeJpeg, PngBytes(Bitmap(Bitmap::kMaxSide + 1, 1))}) {
    EXPECT_FALSE(Texture::FromBytes(bytes)) << bytes.size() << " bytes";
  }
  for (const char* svg :
       {"", "<svg", "<svg width=", "<svg width='1e9' height='2'/>", "<svg width='nan' height='2'/>"}) {
    EXPECT_FALSE(Texture::FromSvg(svg)) << svg;
  }
}

TEST(Pictures, AnSvgIsDrawnAgainOnlyWhenItIsWantedLarger) {
  // The size must come from the viewBox, 20 by 10. The percentages are no pixel size, and
  // stroke-width must not be read as the width. At scale 3 the picture is therefore 60 pixels
  // wide.
  const auto texture =
      Texture::FromSvg("<svg stroke-width='3' width='100%' height='100%' viewBox='0 0 20 10'/>");
  texture->WantScale(3);
  EXPECT_EQ(texture->Pixels().width, 60);
  const uint32_t version = texture->Version();
  // A smaller wish keeps the larger drawing, so the version stays the same. An absurdly large one
  // is held to Bitmap::kMaxSide, and Size goes on giving the document's own 20 by 10.
  texture->WantScale(2);
  EXPECT_EQ(texture->Version(), version);
  texture->WantScale(1e9f);
  EXPECT_LE(texture->WantedSize().x, Bitmap::kMaxSide);
  EXPECT_EQ(texture->Size(), Vec2(20, 10));
}

TEST(Pictures, OnlyThoseDrawnFromADocumentLetGoOfTheirPixels) {
  // Only the right half is filled, so the shown part starts near u 0.5, less a margin for
  // filtering; hence the loose bound of 0.3 below. The clear left half is why the texture isn't
  // opaque.
  const auto drawn =
      Texture::FromSvg("<svg viewBox='0 0 16 8'><rect x='8' width='8' height='8' fill='#f00'/></svg>");
  drawn->WantScale(2);
  const Bitmap before = drawn->Pixels();
  const UvBox whole{Vec2(0), Vec2(1)};
  // Asked before the pixels go, so that the same question afterwards can be compared with it.
  // Size, shown part and opacity must all outlive the pixels.
  const UvBox shown = drawn->ShownPart(whole, {32, 16});
  drawn->LetGoOfPixels();
  EXPECT_EQ(drawn->PixelSize(), glm::ivec2(32, 16));
  EXPECT_EQ(drawn->ShownPart(whole, {32, 16}), shown);
  EXPECT_GT(shown.min.x, 0.3f);
  EXPECT_FALSE(drawn->IsOpaque());
  EXPECT_EQ(drawn->Pixels().pixels, before.pixels) << "drawn again as it was";

  // Made from a bitmap, this texture has no document to be drawn again from, so letting go must
  // leave its pixels as they are.
  Texture picture(Bitmap(3, 2, {1, 2, 3, 255}));
  picture.LetGoOfPixels();
  EXPECT_EQ(picture.Pixels().pixels, Bitmap(3, 2, {1, 2, 3, 255}).pixels);
  EXPECT_TRUE(picture.IsOpaque());
}

TEST(Pictures, TheirClearPartsAreFoundWithinTheUvsAsked) {
  // 64 by 32, clear but for a mark 8 texels wide and 4 high, 40 from the left and 4 from the top.
  Bitmap marked(64, 32);
  for (int y = 4; y < 8; ++y) {
    for (int x = 40; x < 48; ++x) marked.At(x, y) = {255, 255, 255, 40};
  }
  Texture texture(marked);
  const Vec2 texel = 1.f / Vec2(64, 32);
  // The mark fills rows 4 to 7 from the top of 32, which counted from the bottom is 32 - 8 = 24 to
  // 32 - 4 = 28.
  const UvBox mark{Vec2(40, 24) * texel, Vec2(48, 28) * texel};  // uvs run from the bottom row
  struct Case {
    UvBox uv;
    Vec2 pixels;  // that it is drawn over
    UvBox part;
  };
  // Drawn ten times its size, each side keeps 2.4 texels more, which filtering sees; drawn a quarter of its
  // size, 18, which the smaller levels see.
  const Vec2 near = 2.4f * texel;
  // In the second case the margin of 18 texels gives 40 - 18 = 22 and 24 - 18 = 6, while 48 + 18
  // and 28 + 18 pass the picture's edges and stop at 1. In the fourth the uvs begin at texel 44,
  // inside the mark, so the part begins there too and gets no margin on that side. Its 20 texels
  // over 200 pixels are again ten times the size.
  for (const auto& [uv, pixels, part] : {
           Case{{Vec2(0), Vec2(1)}, {640, 320}, {mark.min - near, mark.max + near}},
           Case{{Vec2(0), Vec2(1)}, {16, 8}, {Vec2(22, 6) * texel, Vec2(1)}},
           Case{{Vec2(0), Vec2(0.5f, 1)}, {320, 320}, {Vec2(0), Vec2(0)}},  // all clear
           Case{{Vec2(44, 0) * texel, Vec2(1)},
                {200, 320},
                {{44 * texel.x, mark.min.y - near.y}, mark.max + near}},
           Case{{Vec2(-0.5f), Vec2(1)}, {96, 32}, {Vec2(-0.5f), Vec2(1)}},  // reaching past the edge: whole
       }) {
    SCOPED_TRACE(fmt::format("{},{} {},{} over {}", uv.min.x, uv.min.y, uv.max.x, uv.max.y, pixels.x));
    const UvBox found = texture.ShownPart(uv, pixels);
    // Only the emptiness of a clear part is compared. Where an empty box lies is left open, so its
    // corners are skipped.
    EXPECT_EQ(found.IsEmpty(), part.IsEmpty());
    if (part.IsEmpty()) continue;
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(found.min[i], part.min[i], 1e-5f);
      EXPECT_NEAR(found.max[i], part.max[i], 1e-5f);
    }
  }

  // A picture far larger than the blocks it is counted in is never cut short of its mark.
  Bitmap wide(1000, 10);
  // An alpha of 1 is the faintest mark there is, and it still has to count as shown. The part
  // found must cover texel 517 whole, yet stay narrower than a tenth of the picture.
  wide.At(517, 5).a = 1;
  const UvBox found = Texture(wide).ShownPart({Vec2(0), Vec2(1)}, {10000, 100});
  EXPECT_LE(found.min.x, 517 / 1000.f);
  EXPECT_GE(found.max.x, 518 / 1000.f);
  EXPECT_LT(found.max.x - found.min.x, 0.1f);
  texture.SetPixels(Bitmap(4, 4, {0, 0, 0, 255}));
  // The last bitmap is wholly clear, so a search would find an empty part. After being replaced
  // twice the texture answers with the whole box asked for, which is a correct if generous answer.
  texture.SetPixels(Bitmap(4, 4));
  EXPECT_EQ(texture.ShownPart({Vec2(0), Vec2(1)}, {64, 64}), (UvBox{Vec2(0), Vec2(1)})) << "replaced often";
}

TEST_F(Scenery, ScreenPointsLeadBackToTheWorld) {
  // The second lens covers only a part of the screen, so the viewport's offset and size must be
  // undone on the way back as well.
  for (const char* lens : {"fieldOfView: 40", "orthographic: true, viewport: [0.5, 0, 0.5, 0.5]"}) {
    const Ref<Camera> camera =
        Make(fmt::format("{{at: [1, 2, 3], turn: [10, 90, 0], Camera: {{{}}}}}", lens))->Get<Camera>();
    const Vec3 point(9, 1, 1);
    // The round trip works only because the screen point's z carries the depth. Turned by 90
    // degrees the camera looks along +x, so x = 9 is ahead of it and x = -5 behind, where z is
    // negative.
    EXPECT_LT(Distance(camera->ScreenToWorld(camera->WorldToScreen(point)), point), 1e-4f) << lens;
    EXPECT_LT(camera->WorldToScreen({-5, 2, 3}).z, 0) << lens;
  }
}

TEST_F(Scenery, VisibilityIsReportedOnceForEachChangeWithoutDrawing) {
  const Ref<Object> camera = Make("{Camera: {}}");
  const Ref<Lookout> lookout =
      Make("{at: [0, 0, 9], MeshRenderer: {mesh: {box: [1, 1, 1]}}, Lookout: {}}")->Get<Lookout>();
  // The box is straight ahead at yaw 0 and still in view at 10, then behind the camera at 180 and
  // 170. Five frames therefore give three changes: true, false, true.
  for (const float yaw : {0, 10, 180, 170, 0}) {
    camera->SetAngles({0, yaw, 0});
    Frames(1);
  }
  // Deactivating a visible object counts as a change too, and is heard at once without another
  // frame. It gives the last false.
  lookout->object->SetActive(false);
  EXPECT_THAT(lookout->heard, ElementsAre(true, false, true, false));
}

TEST_F(Scenery, TheShadowMapMovesInWholeTexelsSoThatShadowsStandStill) {
  Make("{turn: [50, 40, 0], Light: {}}");
  const auto texelOfOrigin = [](Vec3 eye, float yaw) {
    const ViewPlan plan = ViewPlanner::InScene({{eye, FromAngles({15, yaw, 0})}}).Finish();
    // The fourth column of toClip is where the world's origin lands in the map. Clip space is 2
    // wide, so half the map's side turns it into texels.
    return Vec2(plan.shadow->toClip[3]) * (ShadowPlan::kMapSide / 2.f);
  };
  // Only the difference between two views must be whole, so a fraction common to both does no
  // harm. The check that it is longer than 10 texels proves that the map did move; otherwise a
  // shift of zero would pass.
  const Vec2 shift = texelOfOrigin({0, 5, 0}, 0) - texelOfOrigin({3.33f, 5.1f, 7.77f}, 21);
  EXPECT_GT(Length(shift), 10);
  EXPECT_LT(Distance(shift, glm::round(shift)), 0.01f);
}

TEST_F(Scenery, AMeshSeenFromAboveItsUndersidesIsDrawnWithoutThemButCastsItsShadowWhole) {
  Make("{turn: [50, 40, 0], Light: {}}");
  AddFile("Crate.model.yaml", "{seenFromAbove: true, box: 1, at: [0, 1.5, 0]}");  // its bottom 1 m up
  struct Case {
    const char* pose;
    float eyeHeight;
    bool withoutUndersides;
  };
  // The underside may go only if the eye is above it and it still faces down. Lifted by 2 the
  // bottom is at 3 m, over an eye at 2 m. Upside down at 3 m, that same face points up at 3 - 1 =
  // 2 m, in plain view of an eye at 4 m, so height alone can't decide.
  for (const auto& [pose, eyeHeight, withoutUndersides] : {
           Case{"at: [0, 0, 6]", 2, true}, Case{"at: [0, 0, 6], turn: [0, 70, 0]", 2, true},
           Case{"at: [0, 0, 6]", 0.5f, false},                  // the eye below the bottom
           Case{"at: [0, 2, 6]", 2, false},                     // lifted above the eye
           Case{"at: [0, 0, 6], turn: [0, 0, 30]", 2, false},   // tilted, so its bottom faces aside
           Case{"at: [0, 3, 6], turn: [0, 0, 180]", 4, false},  // upside down
       }) {
    SCOPED_TRACE(fmt::format("{} seen from {} m", pose, eyeHeight));
    const Ref<Object> crate = Make(fmt::format("{{{}, MeshRenderer: {{mesh: Crate}}}}", pose));
    Frames(1);
    const auto mesh = crate->Get<MeshRenderer>()->mesh;
    ExpectDrawnAs(PlanScene({0, eyeHeight, 0}, FromAngles({10, 0, 0})),
                  withoutUndersides ? mesh->fromAbove : mesh, mesh);
    // Without this the next case would find two meshes in the plan.
    crate->DestroyNow();
  }
}

TEST_F(Scenery, AFarModelIsSeenBeyondItsDistanceInItsOwnSizeButTheShadowIsTheModels) {
  Make("{turn: [50, 40, 0], Light: {shadowDistance: 100}}");
  AddFile("Post.model.yaml",
          "{box: [1, 4, 1], at: [0, 2, 0], far: {from: 50, box: [1, 4, 1], at: [0, 2, 0]}}");
  struct Case {
    float distance;
    float scale;
    float fieldOfView;
    bool far;
  };
  // A scale of 1.2 moves the change from 50 to 60 m, so at 55 m the full model is still drawn.
  // Through a lens of 70 degrees, 45 m looks like 45 * tan(35) / tan(27.5), about 60 m through one
  // of 55, and so beyond the change.
  for (const auto& [distance, scale, fieldOfView, far] : {
           Case{45, 1, 55, false}, Case{55, 1, 55, true},  // either side of its distance
           Case{55, 1.2f, 55, false},                      // a larger one comes later
           Case{45, 1, 70, true},                          // a wider lens makes it smaller
       }) {
    SCOPED_TRACE(fmt::format("{} m, scale {}, lens {}", distance, scale, fieldOfView));
    const Ref<Object> post =
        Make(fmt::format("{{at: [0, 0, {}], scale: {}, MeshRenderer: {{mesh: Post}}}}", distance, scale));
    Frames(1);
    const auto mesh = post->Get<MeshRenderer>()->mesh;
    // The eye is level with the post's middle, 2 m up times the scale, so that the post is in view
    // in each case.
    ExpectDrawnAs(PlanScene({0, 2 * scale, 0}, kNoRotation, {.fieldOfView = fieldOfView}),
                  far ? mesh->far : mesh, mesh);
    post->DestroyNow();
  }
}

TEST_F(Scenery, EachSubMeshIsCulledAndShadedByThePartOfTheMeshThatItFills) {
  Make("{turn: [50, 40, 0], Light: {}}");
  // A sign before the eye with a post far to its side, out of view and out of the shadows' reach.
  const Ref<Object> sign = Make(R"({at: [0, 0, 10], MeshRenderer: {mesh: {parts: [
      {box: [2, 1, 0.2], at: [0, 2, 0], slot: board}, {box: [0.2, 2, 0.2], at: [300, 1, 0]}]}}})");
  Frames(1);
  const ViewPlan plan = PlanScene({0, 2, 0}, kNoRotation);
  const auto& mesh = *sign->Get<MeshRenderer>()->mesh;
  ASSERT_EQ(mesh.subMeshes.size(), 2u);
  const auto board = [&](const MeshDraw& draw) { return mesh.subMeshes[draw.subMesh].slot == "board"; };
  ASSERT_EQ(plan.solids.size(), 1u);
  EXPECT_TRUE(board(plan.solids[0]));
  // Half the board's own 2 by 1 by 0.2, not half of the mesh, which would be about 150 wide.
  EXPECT_THAT(plan.solids[0].extent.half, test::IsNear(Vec3(1, 0.5f, 0.1f), 1e-3f));
  ASSERT_EQ(plan.shadow->casters.size(), 1u);
  EXPECT_TRUE(board(plan.shadow->casters[0]));
}

TEST_F(Scenery, ShadowsReachWhatComesWithinTheirCircleAndNotTheMapsCorners) {
  Make("{turn: [90, 0, 0], Light: {}}");  // straight down, so that the map lies on the ground
  const ViewPlan plan = ViewPlanner::InScene({{Vec3(0), FromAngles({0, 0, 0})}}).Finish();
  const ShadowPlan& shadow = *plan.shadow;
  // The radius is 51 and the middle lies 34 ahead of the eye, so the circle runs from 17 behind
  // the eye to 85 ahead, just as far as the shadow distance.
  const Vec3 middle(0, 0, 85 - 85 * 0.6f);  // the circle's, with the default shadow distance of 85
  const float radius = 85 * 0.6f;
  struct Case {
    Vec3 offset;
    float half;
    bool reached;
  };
  // A box centred 52 from the middle begins at 51.5 with a half of 0.5 and misses the radius of
  // 51, but at 50 with a half of 2 and is reached. The corner case is 43.35 along both axes, about
  // 61 from the middle.
  for (const auto& [offset, half, reached] : {
           Case{{0, 0, 0}, 0.5f, true}, Case{{0, 0, radius - 1}, 0.5f, true},
           Case{{radius + 1, 0, 0}, 0.5f, false},                   // in the map, beyond the circle
           Case{{radius + 1, 0, 0}, 2, true},                       // reaching into it
           Case{{0.85f * radius, 0, 0.85f * radius}, 0.5f, false},  // in a corner
           Case{{0, 0, -3 * radius}, 5, false},                     // beyond the map
       }) {
    SCOPED_TRACE(fmt::format("{},{} {}", offset.x, offset.z, half));
    const Extent extent{middle + offset, Vec3(half)};
    EXPECT_EQ(shadow.Reaches(extent), reached);
    // Picks the two refused boxes near the circle, at 52 and about 61, and leaves out the one at
    // 153. That the map's own bounds touch them shows that it was the circle that refused them.
    if (!reached && Length(offset) < 1.5f * radius) {
      EXPECT_TRUE(shadow.reach.Touches(extent)) << "within the map";
    }
  }
}

TEST_F(Scenery, ParticlesComeAtTheirRateAndOutliveAStop) {
  // Playback at double speed makes half a second count as one: the burst of 5 and 20 from the rate
  // give 25.
  const Ref<Particles> dust =
      Make("{Particles: {rate: 20, burst: 5, life: 2, playbackSpeed: 2}}")->Get<Particles>();
  Seconds(0.5f);
  EXPECT_NEAR(dust->Count(), 25, 1);
  dust->Stop();
  // The oldest particles are now 1.5 of their 2 seconds old, so all still live and none are added.
  // A further second brings the clock to 3.5, past the end of the last ones, born at 1.
  Seconds(0.25f);
  EXPECT_NEAR(dust->Count(), 25, 1);
  Seconds(1);
  EXPECT_EQ(dust->Count(), 0);
}

TEST_F(Scenery, TerrainIsLevelInTheMiddleAndItsHeightsAreThoseOfItsMesh) {
  const Ref<Terrain> terrain = Make(
                                   "{at: [10, 2, 0], Terrain: {flat: [100, 60], seed: 4, trees: [Tree], "
                                   "treeCount: 50}, children: [{name: Tree}]}")
                                   ->Get<Terrain>();
  // The level part is 100 by 60 around x = 10, so it ends at x = 60 and z = -30. This point is
  // just inside that corner and has the object's own height of 2.
  EXPECT_FLOAT_EQ(terrain->HeightAt({59.9f, 0, -29.9f}), 2);
  EXPECT_GT(terrain->HeightAt({250, 0, 0}), 8);

  const Mesh& mesh = *terrain->mesh;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) {
      return terrain->object->ToWorld(mesh.positions[mesh.indices[i + n]]);
    };
    // The middle of a triangle lies on its plane, so HeightAt agrees there only if it splits the
    // ground into the same triangles as the mesh.
    const Vec3 middle = (corner(0) + corner(1) + corner(2)) / 3.f;
    ASSERT_NEAR(terrain->HeightAt(middle), middle.y, 0.01f);
    // An upward normal means that the triangle is wound to face the sky and isn't folded over.
    ASSERT_GT(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
  }
  ASSERT_EQ(terrain->PlantedTrees().size(), 50u);
  for (const TerrainPlant& tree : terrain->PlantedTrees()) {
    // Tree positions are shares of the terrain's size from 0 to 1, so taking away 0.5 measures
    // them from its middle. None may stand on the level part, which reaches 50 and 30 from there.
    const Vec3 place = (tree.position - 0.5f) * terrain->Size();
    EXPECT_TRUE(std::abs(place.x) > 50 || std::abs(place.z) > 30);
  }
}

}  // namespace
}  // namespace engine
