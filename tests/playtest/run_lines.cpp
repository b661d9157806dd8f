// The script lines that need no screen.
#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

// Shared by the `expect` lines below. They look once and run no frames, so something still on its
// way needs an `until` line first.
void Expect(bool holds) {
  if (!holds) throw Failure("that is not so");
}

SCRIPT_LINE("wait", "SECONDS", "runs the game that long",
            [](Driver& driver, const Words& words) { driver.Wait(words.Number(0)); });
SCRIPT_LINE("restart", "", "quits, and starts again with the same saves and calendar",
            [](Driver& driver, const Words&) { driver.Restart(); });
// As `--scene` does, for the scenes that nothing in the game opens.
SCRIPT_LINE("start in", "SCENE", "starts again in that scene, as --scene does",
            [](Driver& driver, const Words& words) {
              // Set before the restart, which is to open that scene. This line leaves it in the
              // options afterwards.
              driver.options.game.scene = words.Rest();
              driver.Restart();
            });

SCRIPT_LINE("until scene", "NAME", "runs until that scene is loaded", [](Driver& driver, const Words& words) {
  // The whole name has to match, and Rest() lets it hold spaces. The second argument says what was
  // waited for.
  driver.Until([&] { return engine::SceneName() == words.Rest(); }, "that scene");
});

SCRIPT_LINE("until object", "NAME", "runs until an active object of that name is there",
            [](Driver& driver, const Words& words) {
              // The Ref is turned into a bool here, so that the condition returns a plain yes or
              // no and not a reference to the object.
              driver.Until([&] { return bool(engine::FindByName(words.Rest())); }, "that object");
            });

SCRIPT_LINE("until no object", "NAME", "runs until no active object of that name is there",
            [](Driver& driver, const Words& words) {
              // Also holds for an object that has not appeared yet. A script that wants to see one
              // come and go needs `until object` before this.
              driver.Until([&] { return !engine::FindByName(words.Rest()); }, "that object to go");
            });

SCRIPT_LINE("expect scene", "NAME", "fails unless that scene is loaded",
            [](Driver&, const Words& words) { Expect(engine::SceneName() == words.Rest()); });
SCRIPT_LINE("expect object", "NAME", "fails unless an active object of that name is there",
            [](Driver&, const Words& words) { Expect(bool(engine::FindByName(words.Rest()))); });
SCRIPT_LINE("expect no object", "NAME", "fails if an active object of that name is there",
            [](Driver&, const Words& words) { Expect(!engine::FindByName(words.Rest())); });
// Asks the driver, where the other `expect` lines here ask the engine.
SCRIPT_LINE("expect quit", "", "fails unless the game has quit",
            [](Driver& driver, const Words&) { Expect(driver.HasQuit()); });

SCRIPT_LINE(
    "clock", "SECONDS", "moves the wall clock on, as if the player had been away",
    [](Driver&, const Words& words) {
      // Moves only the wall clock and runs no frame, so the game can react only once a later line
      // runs it. The cast is to a reference, so a run with any other kind of wall clock throws
      // std::bad_cast.
      dynamic_cast<engine::SimulatedWallClock&>(engine::RunState<engine::WallClock>()).Skip(words.Number(0));
    });

// The player has been away in the store.
SCRIPT_LINE("install", "PACKAGE", "the player installs that app from the store",
            [](Driver&, const Words& words) {
              // The order matters: the package is added while the game is out of focus, so code
              // that looks for it when focus returns already finds it.
              engine::SetAppFocus(false);
              engine::TheDevice().installedPackages.insert(words.Text(0));
              engine::SetAppFocus(true);
            });

}  // namespace
}  // namespace playtest
