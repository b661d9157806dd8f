/*
 * Drives the game with weighted random moves until the game time asked for has passed. Play
 * alternates Move, which picks one action by a single roll, with Watch, which follows scene
 * changes and throws when the player is in debt or stuck. Both read now_, which a hook on the
 * driver advances with each frame, however the frame came about. Moves are noted before they are
 * carried out, so a failure's message ends with the move that led to it.
 */
#include "playtest/monkey.h"

#include "engine/content/scenes.h"
#include "engine/core/core.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/commands.h"
#include "playtest/screen.h"
#include "shell/data/mode_info.h"
#include "shell/data/progress.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr size_t kMovesKept = 12;
constexpr double kLongestWithNothingToTouch = 30;
constexpr double kLongestInOneScene = 1500;
// "Up" stands here twice, so it comes up in 2 of 12 draws, twice as often as each other entry.
constexpr std::array kKeys = {"Escape",   "Enter", "Space", "Up",    "Up", "Up+Left",
                              "Up+Right", "Down",  "Left",  "Right", "C",  "P"};
constexpr std::array kClockJumps = {-90000, -3600, 400, 3600, 86400, 86400 * 200};

// Int's upper bound has to be exclusive for this index to stay in range, and `choices` must not be
// empty.
template <class Choices>
auto OneOf(const Choices& choices, engine::RandomStream& random) {
  return choices[random.Int(0, static_cast<int>(choices.size()))];
}

/// Left to pure chance, the monkey would hardly ever leave the menus.
bool LeadsOn(const engine::Ref<engine::Object>& button) {
  return std::ranges::any_of(std::array{"/Play", "/Levels", "/Level_", "/GoOn", "/FreeDrive"},
                             [&](const char* name) { return engine::Contains(button->Path(), name); });
}

class MonkeyCommand : public Subcommand {
  void Declare(engine::CommandLine& commandLine) override {
    commandLine.Option("--seconds", seconds_, "Of game time");
  }

  void Run(const Options& options) override {
    Driver driver(options);
    Monkey monkey(driver);
    monkey.Play(seconds_);
    driver.Finish();
    for (const auto& [scene, count] : monkey.Visits()) Report(scene, count);
  }

  int seconds_ = 600;
};

SUBCOMMAND(MonkeyCommand, "monkey", "Play at random, and print how often each scene was entered");

}  // namespace

// Seeded from the options, so that a run's choices can be drawn again with the same seed.
Monkey::Monkey(Driver& driver) : driver_(driver), random_(driver.options.seed) {}

void Monkey::Play(double seconds) {
  // The hook holds `this`, and the driver outlives the monkey, so both ways out of Play have to
  // clear it.
  driver_.beforeFrame = [this] { now_ += 1.0 / driver_.options.fps; };
  try {
    for (const double end = now_ + seconds; now_ < end; Watch()) Move();
  } catch (const std::exception& error) {
    driver_.beforeFrame = nullptr;
    const std::vector<std::string> moves(lastMoves_.begin(), lastMoves_.end());
    throw Failure(fmt::format("after {:.0f} s in {}: {}\nlast moves:\n  {}", now_, scene_, error.what(),
                              engine::Join(moves, "\n  ")));
  }
  driver_.beforeFrame = nullptr;
}

void Monkey::Move() {
  // The limits below are cumulative, out of 1000: a roll under 450 taps (45%), 450 to 499 presses
  // for 1.5 s (5%), 500 to 579 drags (8%), and 742 upwards just waits (about 26%). A new move has
  // to take its share from a neighbour.
  const int roll = random_.Int(0, 1000);
  // The exchange comes first in the condition, so whatever move follows an arrival uses the flag
  // up: the autopilot gets one chance of 40% for each arrival in a level.
  if (std::exchange(justArrived_, false) && scene_ == "ingame" && roll < 400) return TryAutopilot();
  if (roll < 500) return Touch(Vec2(0), roll < 450 ? 0 : 1.5);
  if (roll < 580) return Touch(random_.InsideCircle() * 500.f, random_.Float(0.05f, 0.5f));
  if (roll < 720) return Line(fmt::format("key {} {:.2f}", OneOf(kKeys, random_), random_.Float(0, 1.5f)));
  if (roll < 730) return Line(fmt::format("tilt {:.2f}", random_.Float(-1, 1)));
  if (roll < 736) return GoAway();
  if (roll < 741) return Line(fmt::format("clock {}", OneOf(kClockJumps, random_)));
  if (roll < 742) return Line("restart");
  driver_.Wait(random_.Float(0, 1));
}

void Monkey::Touch(Vec2 way, double seconds) {
  auto targets = Touchables();
  if (!targets.empty()) touchableAt_ = now_;
  // In about three of ten touches only the buttons that lead on stay in the draw, provided there
  // is one; otherwise the list would be emptied.
  if (random_.Value() < 0.3f && std::ranges::any_of(targets, LeadsOn))
    std::erase_if(targets, std::not_fn(LeadsOn));
  Vec2 point = Vec2(random_.Value(), random_.Value()) * Vec2(engine::TheScreen().Size());
  std::string name = "anywhere";
  if (!targets.empty() && random_.Value() < 0.9f) {
    const auto target = OneOf(targets, random_);
    point = engine::ScreenCenterOf(*target);
    name = target->Path();
  }
  Note(fmt::format("{} {} at {:.0f},{:.0f}", way == Vec2(0) ? "tap" : "drag", name, point.x, point.y));
  Stroke(driver_, point, point + way, seconds);
}

void Monkey::Line(const std::string& line) {
  Note(line);
  PlayLine(driver_, line);
}

void Monkey::GoAway() {
  Note("go to the background");
  engine::SetAppFocus(false);
  driver_.Wait(0.2);
  engine::SetAppFocus(true);
}

void Monkey::TryAutopilot() {
  if (shell::ModeInfo::GetSington()->IsInFreeMode()) return;
  Note(fmt::format("drive level {} in {}", shell::Player()->nowlevel.Get(), shell::Player()->nowcar.Get()));
  try {
    Pilot(driver_).PlayLevel();
  } catch (const Fault&) {
    // Handlers are tried in order, so this one has to stand before the one for Failure to let a
    // fault end the run.
    throw;
  } catch (const Failure&) {
    GoAway();  // an advertisement was in its way; this lifts its fingers
  }
  // A drive can outlast the limit for having nothing to touch, and no Touch renews the time
  // meanwhile.
  touchableAt_ = now_;
}

void Monkey::Watch() {
  if (driver_.HasQuit()) Line("restart");
  if (scene_ != engine::SceneName() && !engine::SceneName().empty()) {
    scene_ = engine::SceneName();
    ++visits_[scene_];
    enteredAt_ = touchableAt_ = now_;
    justArrived_ = true;
  }
  if (shell::Player()->money < 0) throw Failure("the player is in debt");
  // Touch renews touchableAt_ only when it finds a target, so the time may be stale after a run of
  // other moves. The search here settles it, and runs only once the limit has passed.
  const bool nothingToTouch = now_ - touchableAt_ > kLongestWithNothingToTouch && Touchables().empty();
  if (nothingToTouch || now_ - enteredAt_ > kLongestInOneScene)
    throw Failure("no way out of: " + engine::Join(ShownTexts(), " | "));
}

void Monkey::Note(std::string move) {
  lastMoves_.push_back(std::move(move));
  if (lastMoves_.size() > kMovesKept) lastMoves_.pop_front();
}

}  // namespace playtest
