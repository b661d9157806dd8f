// The route steps of the missions; docs/autopilot.md describes them.
#include "engine/core/core.h"
#include "engine/ui/image.h"
#include "gameplay/level/car_park_game_rule.h"
#include "gameplay/level/car_park_ui_ctrl.h"
#include "gameplay/missions/boarding_stops.h"
#include "gameplay/missions/selling_goods.h"
#include "playtest/autopilot/pilot.h"

namespace playtest {
namespace {

using engine::Data;
using engine::Ref;
using engine::Vec3;
using gameplay::CarParkGameRule;

constexpr float kFullPush = 110;  // in the stick's units: beyond its range, but still on it
// Metres at which a point on the way counts as reached; the last point of a walk has a tighter
// limit.
constexpr float kPointReached = 1.5f;
constexpr double kLongestWalk = 30;

bool IsBoarding() {
  return std::ranges::any_of(engine::FindAllByType<gameplay::BoardingStop>(),
                             [](const auto& stop) { return stop->detect; });
}

// The first one whose image is enabled, or null when there is none, which the selling step uses as
// its sign to keep waiting.
Ref<gameplay::SellGoodsUICtrl> OfferedGood() {
  for (const auto& control : engine::FindAllByType<gameplay::SellGoodsUICtrl>()) {
    if (control->Get<engine::Image>()->IsEnabled()) return control;
  }
  return nullptr;
}

/// Ends early when the dinosaur has been taken out of the player's hands.
void WalkTo(Pilot& pilot, Vec3 point, float within) {
  const auto rule = CarParkGameRule::single();
  pilot.Frame();
  // Turns the push into screen pixels: a stick drawn at a scale of 1.5 is pushed by 165.
  const float push = kFullPush * rule->uiCtrl->dinosaurContral->Scale().x;
  for (const double end = engine::Time().game + kLongestWalk; rule->isDinosaurState; pilot.Frame()) {
    const Vec3 way = engine::Flat(point - rule->dinosaur->Position());
    if (engine::Length(way) < within) return;
    if (engine::Time().game > end) throw Failure("the dinosaur is stuck");
    const float turn =
        engine::AngleDifference(engine::Heading(rule->dinosaur->Forward()), engine::Heading(way));
    // The stick goes twice as far round as the dinosaur has to turn, but stays short of sideways,
    // so it keeps walking ahead: 20 degrees give 40, and 60 give 85.
    const float bearing = engine::Clamp(turn * 2, -85.f, 85.f) * engine::kToRadians;
    pilot.hands.HoldAt("DinosaurStick", engine::Vec2(std::sin(bearing), std::cos(bearing)) * push);
  }
}

ROUTE_STEP("board", [](Pilot& pilot, const Data& step) {
  // The start must be seen first. Nobody boards before it, so the second wait would otherwise be
  // over at once.
  pilot.WaitUntil(IsBoarding, step["board"].AsText(), 5);
  pilot.WaitUntil([] { return !IsBoarding(); }, step["board"].AsText() + " to board");
});

ROUTE_STEP("sell", [](Pilot& pilot, const Data& step) {
  Pilot::Leg leg = LegOf(step, "sell");
  // The sale needs a standing vehicle, whatever the step's own limits say.
  leg.limits.stopsAtEnd = true;
  pilot.Drive(leg);
  pilot.WaitUntil([] { return bool(OfferedGood()); }, "a customer's wish", 5);
  pilot.Wait(0.5);
  pilot.Tap(*OfferedGood()->object);
  pilot.Wait(0.6);
});

ROUTE_STEP("walk", [](Pilot& pilot, const Data& step) {
  const std::vector<Vec3> points = LegOf(step, "walk").points;
  // Comparing addresses finds the last point even if another has the same coordinates.
  for (const Vec3& point : points) WalkTo(pilot, point, &point == &points.back() ? 0.5f : kPointReached);
  // Lifts the finger from the stick, which would otherwise stay pushed after the last point.
  pilot.hands.LetGo();
});

}  // namespace
}  // namespace playtest
