/*
 * Measures what a physics step costs while a bus pulls a trailer among scattered boxes. StepCost
 * builds the yard and the obstacles in a fresh world, holds the controls steady, lets the scene
 * run in, and then averages many equal steps. Running it with two obstacle counts shows how the
 * cost grows with them.
 */
#include <chrono>

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

constexpr int kWarmUpSteps = 200;
constexpr int kSteps = 5000;

// A bus with a loaded trailer, which circles between the obstacles.
constexpr std::string_view kYard = R"(
children:
  - BoxCollider: {size: [2000, 2, 2000], center: [0, -1, 0]}
  - use: Vehicles/Chassis/Bus
    CarController: {maxspeed: 20}
    children:
      - {name: ParkCube, BoxCollider: {size: [2.5, 2, 11], center: [0, 1.2, 0], trigger: true}}
      - use: Vehicles/Chassis/Trailer
        with: {size: [2.5, 1.25, 5], middle: -4}
        at: [0, 0, -5.5]
        CharacterJoint: {connectedBody: ..}
        children: [{use: Vehicles/Chassis/Bed, at: [0, 1.4, -4]}]
  - at: [-0.5, 1.7, -10.7]
    grid: {count: [2, 4], step: [1, 0.8]}
    BoxCollider: {size: 0.6}
    RigidBody: {mass: 20}
)";

/// Microseconds for a frame of exactly one step.
double StepCost(int obstacles) {
  engine::World world;
  engine::Build(engine::ParseYaml(kYard));
  // Doubled braces are literal ones for fmt; the single pair takes the obstacle count. The area
  // stays the same, so more obstacles also stand closer together.
  engine::Build(
      engine::ParseYaml(fmt::format("children: [{{BoxCollider: {{size: 2}}, scatter: {{count: {}, area: "
                                    "[300, 300], avoid: [[-8, -24, 36, 20]]}}}}]",
                                    obstacles)));
  // Set once and left alone, throttle and half steering keep the bus circling through both loops.
  engine::Input().virtualAxes.Set("Vertical", 1);
  engine::Input().virtualAxes.Set("Horizontal", 0.5f);
  for (int step = 0; step < kWarmUpSteps; ++step) world.Frame(engine::kPhysicsStep);

  const auto start = std::chrono::steady_clock::now();
  for (int step = 0; step < kSteps; ++step) world.Frame(engine::kPhysicsStep);
  // For example, 1 s for the 5000 steps gives 200 microseconds.
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kSteps;
}

BENCHMARK("physics", [](const Options&) {
  Report("physics_step_us", StepCost(300));
  Report("physics_step_us_5000_obstacles", StepCost(5000));
});

}  // namespace
}  // namespace playtest
