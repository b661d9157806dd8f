// The script lines that read and touch the UI.
#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "playtest/commands.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr double kTapSeconds = 0.05;
constexpr double kDragSeconds = 0.3;

// Serves both the wanted and the unwanted case, and on failure lists every shown text, so the
// script's reader can see what was there instead.
void ExpectText(const std::string& words, bool wanted) {
  if (ShowsText(words) != wanted) throw Failure("the screen shows: " + engine::Join(ShownTexts(), " | "));
}

// Each caption brings its own leading space, so the result can follow the coordinates directly and
// is empty for an object without shown text.
std::string Captions(const engine::Object& object) {
  std::string captions;
  for (const auto& text : object.GetAllInChildren<engine::Text>()) {
    if (!text->text.empty() && IsShown(*text->object)) captions += fmt::format(" \"{}\"", text->PlainText());
  }
  return captions;
}

SCRIPT_LINE("tap", "TARGET", "taps a shown text, or an object by its name or the end of its path",
            [](Driver& driver, const Words& words) {
              const Vec2 point = Aim(driver, words.Rest());
              // The same point twice, so Stroke sends no move between touch and lift.
              Stroke(driver, point, point, kTapSeconds);
            });

SCRIPT_LINE("hold", "TARGET SECONDS", "holds a finger on a target, found as tap finds it",
            [](Driver& driver, const Words& words) {
              // The last word is the time and the rest is the target, which may hold spaces: `hold
              // Gas Pedal 2` holds "Gas Pedal" for 2 seconds.
              const double seconds = words.Number(words.Count() - 1);
              const Vec2 point = Aim(driver, words.Rest(0, 1));
              Stroke(driver, point, point, seconds);
            });

// In pixels, with y up.
SCRIPT_LINE("drag", "TARGET X Y", "drags a target so many pixels, with y up",
            [](Driver& driver, const Words& words) {
              // The last two words are the way: `drag Big Knob -40 0` moves "Big Knob" 40 pixels
              // to the left.
              const Vec2 way(words.Number(words.Count() - 2), words.Number(words.Count() - 1));
              const Vec2 point = Aim(driver, words.Rest(0, 2));
              // The end is counted from the target's middle and is not kept within the screen.
              Stroke(driver, point, point + way, kDragSeconds);
            });

SCRIPT_LINE("until text", "WORDS", "runs until a shown text holds these words",
            [](Driver& driver, const Words& words) {
              driver.Until([&] { return ShowsText(words.Rest()); }, "that text");
            });

SCRIPT_LINE("until no text", "WORDS", "runs until no shown text holds these words",
            [](Driver& driver, const Words& words) {
              // Holds as well before the text has ever appeared, so wait for it with `until text`
              // first if it is still to come.
              driver.Until([&] { return !ShowsText(words.Rest()); }, "that text to go");
            });

// Looks at the present moment only and runs no frames.
SCRIPT_LINE("expect text", "WORDS", "fails unless a shown text holds these words",
            [](Driver&, const Words& words) { ExpectText(words.Rest(), true); });
SCRIPT_LINE("expect no text", "WORDS", "fails if a shown text holds these words",
            [](Driver&, const Words& words) { ExpectText(words.Rest(), false); });

SCRIPT_LINE("list", "", "prints the shown texts, and the tap line of all that can be touched",
            [](Driver&, const Words&) {
              for (const std::string& text : ShownTexts()) fmt::print("text \"{}\"\n", text);
              // The printed path works as a `tap` target, since Aim accepts the end of a path.
              // Where several objects share a path, their lines read alike and `tap` takes the
              // first uncovered one.
              for (const auto& object : Touchables()) {
                const Vec2 center = engine::ScreenCenterOf(*object);
                fmt::print("tap {} at {:.0f},{:.0f}{}\n", object->Path(), center.x, center.y,
                           Captions(*object));
              }
            });

}  // namespace
}  // namespace playtest
