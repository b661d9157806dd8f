// The steps of tests/playtest/routes that any level may use; docs/autopilot.md describes them.
#include "engine/content/content_index.h"
#include "engine/content/parameters.h"
#include "engine/core/core.h"
#include "engine/platform/content_folders.h"
#include "engine/storage/files.h"
#include "gameplay/actors/ai_car.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

using engine::Data;
using engine::Vec3;

// A local static is built on first use, so a ROUTE_STEP that registers during program start finds
// the map ready, whatever order the source files are initialised in.
std::map<std::string, void (*)(Pilot&, const Data&)>& RouteSteps() {
  static std::map<std::string, void (*)(Pilot&, const Data&)> steps;
  return steps;
}

/// Points are [x, z] or [x, y, z]; a list of points may stand among them.
void AddPoints(const Data& list, std::vector<Vec3>& points) {
  for (const Data& item : list.Items()) {
    // A nested list is known by its first item being a list itself, so [[1, 2], [[3, 4], [5, 6]]]
    // gives three points in reading order.
    if (item.Items().at(0).IsList()) {
      AddPoints(item, points);
    } else {
      // The first and last numbers serve both forms: [3, 7] and [3, 1, 7] each give (3, 0, 7), as
      // the height is dropped.
      points.emplace_back(item.Items().front().AsFloat(), 0, item.Items().back().AsFloat());
    }
  }
}

engine::Ref<engine::Object> Await(Pilot& pilot, const std::string& name) {
  pilot.WaitUntil([&] { return bool(engine::FindByName(name)); }, name, 40);
  return engine::FindByName(name);
}

/// Whether a traffic car is on the junction, or will reach it before a long vehicle could get across.
bool IsTrafficNear(Vec3 junction) {
  // The junction is put into the car's own frame, where z runs ahead. A car heading straight for
  // it from 50 metres sees z = 50 and counts; once it is 10 metres past, z = -10 is below -kReach
  // and it no longer does.
  constexpr float kLookOut = 65, kReach = 6;  // metres
  return std::ranges::any_of(engine::FindAllByType<gameplay::AICar>(), [&](const auto& car) {
    const Vec3 seen = car->object->ToLocal(junction);
    return std::abs(seen.x) < kReach && seen.z > -kReach && seen.z < kLookOut;
  });
}

ROUTE_STEP("giveWay", [](Pilot& pilot, const Data& step) {
  const Vec3 junction = LegOf(step, "giveWay").points.at(0);
  pilot.WaitUntil([&] { return !IsTrafficNear(junction); }, "a gap in the traffic");
});

ROUTE_STEP("drive", [](Pilot& pilot, const Data& step) { pilot.Drive(LegOf(step, "drive")); });
ROUTE_STEP("wait", [](Pilot& pilot, const Data& step) { pilot.Wait(step["wait"].AsDouble()); });
ROUTE_STEP("until", [](Pilot& pilot, const Data& step) { Await(pilot, step["until"].AsText()); });

ROUTE_STEP("untilNo", [](Pilot& pilot, const Data& step) {
  const std::string& name = step["untilNo"].AsText();
  pilot.WaitUntil([&] { return !engine::FindByName(name); }, name + " to go");
});

ROUTE_STEP("letPass", [](Pilot& pilot, const Data& step) {
  const float reach = step["letPass"].AsFloat();
  // Both waits are needed: with the second alone, the step could be over before anything had come
  // into view.
  pilot.WaitUntil([&] { return pilot.IsWayBlocked(reach); }, "something to cross");
  pilot.WaitUntil([&] { return !pilot.IsWayBlocked(reach); }, "the way to clear");
});

ROUTE_STEP("park", [](Pilot& pilot, const Data& step) {
  // A bay may be shown only on the way to it, so an inactive one will do.
  const std::string& name = step["park"].AsText();
  engine::Ref<engine::Object> place = engine::FindByName(name);
  // Roots are searched only while nothing is found, so the first root that holds the name wins.
  for (const engine::Object* root : engine::RootObjects()) {
    if (!place) place = root->Descendant(name);
  }
  if (!place) step.Fail("there is no " + name);
  pilot.Park(*place, LegOf(step, "via"));
});

ROUTE_STEP("tap", [](Pilot& pilot, const Data& step) { pilot.Tap(*Await(pilot, step["tap"].AsText())); });
// No following line is given, so this empties driver.nextLine, even while a script line such as
// `drive` is being played.
ROUTE_STEP("line", [](Pilot& pilot, const Data& step) { PlayLine(pilot.driver, step["line"].AsText()); });

SCRIPT_LINE("drive", "", "the autopilot plays the running level until it is won",
            [](Driver& driver, const Words&) { Pilot(driver).PlayLevel(); });

}  // namespace

void RegisterRouteStep(const std::string& key, void (*play)(Pilot&, const Data&)) {
  RouteSteps()[key] = play;
}

Pilot::Leg LegOf(const Data& step, std::string_view key) {
  Pilot::Leg leg;
  AddPoints(step[key], leg.points);
  if (step.Find("speed")) leg.limits.topSpeed = step["speed"].AsFloat();
  if (step.Find("radius")) leg.limits.radius = step["radius"].AsFloat();
  leg.limits.stopsAtEnd = IsTruthy(step["stop"]);
  leg.reverse = IsTruthy(step["reverse"]);
  return leg;
}

// For level 7, the route in Level7.yaml is filled in from the layout Level/Level7, so both must
// exist.
Data RouteOf(int level) {
  const std::string name = fmt::format("Level{}", level);
  const std::string file = engine::SourceFolder() / "tests/playtest/routes" / (name + ".yaml");
  const Data& layout = engine::TheContent().Require("Level/" + name, {".yaml"}, "level").Document();
  return engine::Scope::OfFile(layout, {}).Fill(engine::ParseYaml(engine::files::Read(file), file));
}

void PlayStep(Pilot& pilot, const Data& step) {
  // The first key alone picks the step: {drive: ..., speed: 20} drives, while {speed: 20, drive:
  // ...} would look for a step called speed.
  const auto found = RouteSteps().find(step.Entries().at(0).first);
  if (found == RouteSteps().end()) step.Fail("there is no such step");
  found->second(pilot, step);
}

}  // namespace playtest
