/*
 * Times three costs of one crowded interface page: a world frame, finding the object under a
 * point, and running every painter into a draw list that is then thrown away.
 */
#include <chrono>

#include "engine/content/templates.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/pointer.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

// The first call is not timed, so work done just once, such as filling caches, stays out of the
// mean.
double Microseconds(int repeats, const std::function<void()>& work) {
  work();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
         repeats;
}

void PaintWithoutDrawing() {
  engine::DrawList list;
  for (engine::Painter* painter : engine::TheGraphics().painters) painter->PaintScreen(list);
}

// The gallery is fuller than any screen of the game.
BENCHMARK("ui", [](const Options&) {
  engine::World world;
  engine::Spawn("Ui/Gallery");
  Report("ui_undrawn_frame_us", Microseconds(20000, [&] { world.Frame(0.01); }));
  Report("ui_hit_test_us", Microseconds(2000, [] { engine::UiObjectAt({1, 1}); }));
  Report("ui_paint_us", Microseconds(200, PaintWithoutDrawing));
});

}  // namespace
}  // namespace playtest
