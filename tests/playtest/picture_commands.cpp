// The ways to get pictures out of the game, and to learn what they cost.
#include <chrono>

#include "engine/content/content_index.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "playtest/commands.h"
#include "playtest/viewer.h"

namespace playtest {
namespace {

/// The engine with the game's content, in an empty scene unless the options name one. Faults are only
/// printed.
class EmptyGame {
 public:
  // The frame run here gets the components of the first scene started before a caller adds to it
  // or draws.
  explicit EmptyGame(const Options& options)
      : fps_(options.fps), game_(InEmptyScene(options.game), AddEmptyScene) {
    Wait(0);
  }

  /// Even no time at all runs a frame, in which components get started.
  void Wait(float seconds) {
    game_.Frame(0);
    // These frames come on top of the one above: 0.5 s at 60 frames a second runs 1 + 30, and 0 s
    // runs just the first.
    for (long frames = std::lround(seconds * fps_); frames > 0; --frames) game_.Frame(1.0 / fps_);
  }

 private:
  // Handed to the game as a callback, which puts the scene under the name that InEmptyScene falls
  // back to.
  static void AddEmptyScene() { engine::TheContent().Put("Scenes/Empty.scene.yaml", "children: []"); }

  // Works on its own copy and fills in only what was left empty, so a scene or data folder that
  // the user named stays. It runs while game_ is being initialized and may therefore use only
  // members declared before it.
  app::GameOptions InEmptyScene(app::GameOptions options) const {
    if (options.scene.empty()) options.scene = "Empty";
    if (options.dataFolder.empty()) options.dataFolder = scratch_.Path();
    return options;
  }

  int fps_;
  // Has to stand between fps_ and game_: members are initialized in this order, and game_ needs
  // the folder's path. In the reverse order of destruction, the game is gone before its folder is.
  test::TemporaryFolder scratch_;
  app::Game game_;
};

class ViewContent : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Required("paths", view_.paths,
                         "Templates, models, pictures or folders/; then the PNG to write");
    commandLine.Option("--with", view_.with, "Their parameters, as {name: value}");
    commandLine.Option("--from", view_.from,
                       "One side only, as BEARING,HEIGHT in degrees; 0 is the front, 90 the right");
    commandLine.Option("--eye", view_.eye, "Look from X,Y,Z");
    commandLine.Option("--target", view_.target, "Look at X,Y,Z");
    commandLine.Option("--fov", view_.fieldOfView, "Degrees from the bottom to the top");
    commandLine.Option("--after", view_.after, "Seconds to run first");
    commandLine.Flag("--top", view_.top, "Look straight down");
    commandLine.Flag("--row", view_.row, "Stand them side by side");
    commandLine.Flag("--bare", view_.bare, "No ground");
  }

  void Run(const Options& options) override {
    // The output file is the last of the paths, so it is taken off before the rest are treated as
    // content. A lone path leaves nothing to draw and is refused below, before the game is
    // started.
    const std::string file = view_.paths.back();
    view_.paths.pop_back();
    if (view_.paths.empty() || !file.ends_with(".png"))
      throw Failure("view takes content paths and then a .png file");
    EmptyGame game(options);
    // The drawing gets a way to run the game, since `--after` asks for time to pass before the
    // picture.
    engine::SavePng(DrawContactSheet(view_, [&](float seconds) { game.Wait(seconds); }), file);
  }

  ViewOptions view_;
};

constexpr std::string_view kOpenGround = R"(
children:
  - {at: [0, 7, -16], turn: [16, 0, 0], Camera: {}}
  - {turn: [50, 40, 0], Light: {}}
  - MeshRenderer: {mesh: {panel: [1200, 1200], facing: y, color: "#7cbf5a"}}
)";

/// 500 objects of 80 triangles, all in view and within the reach of the shadows.
constexpr std::string_view kBalls = R"(
children:
  - {at: [-12, 1, 3], grid: {count: [20, 25], step: [1.25, 2]}, MeshRenderer: {mesh: {ball: 0.55, color: "#e8623c"}}}
)";

// The fixed seed keeps the boxes in the same places, so that runs can be compared.
constexpr std::string_view kScatteredBoxes = R"(
children:
  - scatter: {count: 5000, area: [500, 500], seed: 2}
    MeshRenderer: {mesh: {box: [0.8, 1.6, 0.8], color: "#e8b23c"}}
)";

// Thirteen translucent panels with text or icons on them. Both rows are centred: the upper runs
// from x = -540 to -540 + 7 * 154 = 538, the lower from -520 to 520.
constexpr std::string_view kHud = R"(
Canvas: {}
CanvasScaler: {}
children:
  - at: [-540, 300]
    repeat: {count: 8, step: [154, 0, 0]}
    Rect: {size: [140, 72]}
    Image: {color: "#1c2a44c0", corner: 20}
    children: [{Text: {text: "01:2${i}", icon: timer, size: 34, outline: 0.08}}]
  - at: [-520, -240]
    repeat: {count: 5, step: [260, 0, 0]}
    Rect: {size: [190, 190]}
    Image: {color: "#ffffff90", corner: 95}
    children: [{Text: {icon: play_arrow, size: 100, outline: 0.05}}]
)";

/// The quickest of many frames, which is the one that other work on the machine disturbed least.
double FrameMilliseconds() {
  using Clock = std::chrono::steady_clock;
  // Longer than a frame will take, so the first one measured replaces it.
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int frame = 0; frame < 40; ++frame) {
    const Clock::time_point start = Clock::now();
    // No game frame runs between the draws, so all forty show the same moment.
    engine::TheDisplay().DrawOffscreen();
    // The clock's difference has another duration type than `best`, so std::min needs to be told
    // which one to compare in.
    best = std::min<decltype(best)>(best, Clock::now() - start);
  }
  return best.count();
}

// Plans the main camera's view as the scene now stands and counts three indices to a triangle.
// Only the plan's solids are in the sum.
double TrianglesInView() {
  engine::ViewPlanner planner = engine::ViewPlanner::InScene({engine::Camera::Main()->CurrentView()});
  planner.AddScene();
  double triangles = 0;
  for (const engine::MeshDraw& draw : planner.Finish().solids) triangles += draw.IndexCount() / 3;
  return triangles;
}

// The order of the steps matters, as each figure is for what the scene holds by then: the ground
// alone, then the HUD and the balls as well, and at last the boxes in place of the balls, with
// ground and HUD still there.
void MeasureDrawing(const Options& options) {
  EmptyGame game(options);
  const auto put = [&](std::string_view yaml) {
    const engine::Ref<engine::Object> object = engine::Build(engine::ParseYaml(yaml));
    // Runs one frame, so that the new components are started before anything is timed.
    game.Wait(0);
    return object;
  };
  put(kOpenGround);
  const double empty = FrameMilliseconds();
  put(kHud);
  const engine::Ref<engine::Object> balls = put(kBalls);
  const double full = FrameMilliseconds();
  Report("floor_ms", empty);
  Report("draw_full_ms", full);
  Report("draw_full_triangles", TrianglesInView());
  // A ratio of two times from the same run depends less on the machine's speed than either does.
  Report("draw_full_over_ground", full / empty);
  // Must go before the boxes are put in, or their time would include the 500 balls.
  balls->DestroyNow();
  put(kScatteredBoxes);
  Report("draw_5000_objects_ms", FrameMilliseconds());
}

SUBCOMMAND(ViewContent, "view", "Draw templates, models or pictures into a PNG");
SCRIPT_LINE("shot", "FILE", "saves a picture of the screen as PNG", [](Driver&, const Words& words) {
  engine::SavePng(engine::TheDisplay().Screenshot(), words.Rest());
});
BENCHMARK("drawing", MeasureDrawing);

}  // namespace
}  // namespace playtest
