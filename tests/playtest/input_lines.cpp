#include "engine/core/text.h"
#include "engine/input/input.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

/// `names` is one key, or several joined by "+".
void PushKeys(const std::string& names, bool down) {
  for (const std::string& name : engine::Split(names, "+")) {
    engine::Input().Push(engine::KeyEvent{engine::FromData<engine::Key>(name), down});
  }
}

// key Escape; key Up+Left 2
SCRIPT_LINE("key", [](Driver& driver, const Words& words) {
  PushKeys(words.Text(0), true);
  driver.Frame();
  if (words.Count() > 1) driver.Wait(words.Number(1));
  if (driver.HasQuit()) return;
  PushKeys(words.Text(0), false);
  // A bound key's touch lifts one frame after the key.
  for (int frame = 0; frame < 2 && !driver.HasQuit(); ++frame) driver.Frame();
});

// tilt 0.4: the sideways acceleration in g, until the next tilt
SCRIPT_LINE("tilt", [](Driver& driver, const Words& words) {
  engine::Input().Push(engine::TiltEvent{{static_cast<float>(words.Number(0)), 0, 0}});
  driver.Frame();
});

}  // namespace
}  // namespace playtest
