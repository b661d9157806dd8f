#include <set>

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

/// The keys that a `key` line left down for the line after it.
struct HeldKeys {
  std::set<std::string> names;
};

void PushKey(const std::string& name, bool down) {
  engine::Input().Push(engine::KeyEvent{engine::FromData<engine::Key>(name), down});
}

/// `names` is one key, or several joined by "+".
std::set<std::string> KeysOf(const std::string& names) {
  const std::vector<std::string> keys = engine::Split(names, "+");
  return {keys.begin(), keys.end()};
}

/// The keys that a script's line holds on, when it is a `key` line.
std::set<std::string> KeysHeldBy(std::string_view line) {
  const std::vector<std::string> words = Words::Split(line);
  return words.size() > 1 && words[0] == "key" ? KeysOf(words[1]) : std::set<std::string>();
}

/// Lets go of the keys that this line does not share with the last, and presses the new ones. At the end it
/// lets go of those that the next line does not hold on to.
void PlayKeys(Driver& driver, const Words& words) {
  const std::set<std::string> keys = KeysOf(words.Text(0));
  const std::set<std::string> heldOn = KeysHeldBy(driver.nextLine);
  std::set<std::string>& held = engine::RunState<HeldKeys>().names;
  for (const std::string& key : held) {
    if (!keys.contains(key)) PushKey(key, false);
  }
  for (const std::string& key : keys) {
    if (!held.contains(key)) PushKey(key, true);
  }
  held = keys;
  driver.Frame();
  if (words.Count() > 1) driver.Wait(words.Number(1));
  if (driver.HasQuit()) return;
  const size_t before = held.size();
  std::erase_if(held, [&](const std::string& key) {
    if (heldOn.contains(key)) return false;
    PushKey(key, false);
    return true;
  });
  // A bound key's touch lifts one frame after the key.
  for (int frame = 0; held.size() < before && frame < 2 && !driver.HasQuit(); ++frame) driver.Frame();
}

// key Escape; key Up+Left 2
SCRIPT_LINE("key", "KEY[+KEY...] [SECONDS]", "presses keys, and lets go unless the next line holds them too",
            PlayKeys);

// tilt 0.4: the sideways acceleration in g, until the next tilt
SCRIPT_LINE("tilt", "G", "tilts the device sideways, until the next tilt",
            [](Driver& driver, const Words& words) {
              engine::Input().Push(engine::TiltEvent{{static_cast<float>(words.Number(0)), 0, 0}});
              driver.Frame();
            });

}  // namespace
}  // namespace playtest
