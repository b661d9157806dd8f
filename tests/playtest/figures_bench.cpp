/*
 * Times a world that holds nothing but a crowd of figures, with no picture drawn in either run.
 * The first run advances frames only, and the second also runs the before-draw hooks after each
 * frame, so the gap between the two reported numbers is what the hooks add.
 */
#include <chrono>

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

constexpr int kFrames = 3000;
constexpr std::string_view kCrowd = R"(
children:
  - {use: Figures/Actors/Passenger, repeat: {count: 20, step: [1, 0, 0]}}
  - {use: Figures/Actors/GrazingAnimal, repeat: {count: 12, step: [0, 0, 4]}}
  - {use: Figures/Actors/RidingDinosaur, repeat: {count: 8, step: [-5, 0, 0]}})";

/// Microseconds that forty figures take of a frame.
double CrowdCost(bool posed) {
  engine::World world;
  engine::Build(engine::ParseYaml(kCrowd));
  // Parsing and building stay outside the time, but the first frame is inside it, averaged over
  // all 3000.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    world.Frame(1.0 / 60);
    if (posed) engine::RunBeforeDrawHooks();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kFrames;
}

BENCHMARK("figures", [](const Options&) {
  Report("figures_undrawn_us", CrowdCost(false));
  Report("figures_posed_us", CrowdCost(true));
});

}  // namespace
}  // namespace playtest
