/*
 * Places the banner strip, times the full-screen ads and moves their decoration. Timing uses the
 * real clock, because a full-screen ad suspends the rest of the game. Close, the Escape key and
 * the clock all finish a screen through End, which reports to onClosed, so that callback must be
 * set by then.
 */
#include "engine/ads/stand_in_views.h"

#include <cmath>
#include <numbers>

#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine {

COMPONENT(StandInAd, Component, METHODS(Click));
COMPONENT(StandInBanner, StandInAd, FIELDS(strip));
COMPONENT(StandInScreen, StandInAd, FIELDS(seconds, progress, secondsLeft), METHODS(Close));
COMPONENT(RealTimeLoop, Component, FIELDS(by, turn, seconds, toAndFro));

namespace {

/// A stall, or a spell in the background, does not count as watching.
constexpr float kLongestStep = 0.25f;

}  // namespace

void StandInBanner::Place(BannerSize size, BannerPosition position) {
  const float edge = position == BannerPosition::TOP ? 1 : 0;
  const bool wide = size == BannerSize::ScreenWide;
  Anchors anchors;
  anchors.min = {wide ? 0 : 0.5f, edge};
  anchors.max = {wide ? 1 : 0.5f, edge};
  strip->SetAnchors(anchors);
  // Pivot and anchors share the edge, so the strip lies inwards from it at the top as well as at
  // the bottom.
  strip->SetPivot({0.5f, edge});
  if (wide) strip->SetSizeDelta({0, strip->size.y});
}

void StandInScreen::OnEnabled() {
  SuspendAllBut(object);
  if (seconds > 0) ShowProgress();
}

void StandInScreen::OnFrame() {
  // Checked before the pause and the length, so Escape closes a paused ad too, and one that has no
  // time limit.
  if (Input().WentDown(Key::Escape)) return Close();
  if (paused || seconds <= 0) return;
  played_ += std::min(Time().realStep, kLongestStep);
  ShowProgress();
  if (played_ >= seconds) End(true);
}

void StandInScreen::ShowProgress() {
  progress->SetFillAmount(played_ / seconds);
  // Rounded up: 4.2 seconds left shows as 5, and 0 appears only when the time is over. The max
  // covers a last step that overshoots.
  secondsLeft->text = ToText(static_cast<int>(std::ceil(std::max(seconds - played_, 0.f))));
}

// The suspension lasts to the frame's end, so the game never sees the key that closed the ad.
void StandInScreen::End(bool watchedToTheEnd) {
  // A second close in the same frame stops here, so onClosed runs once.
  if (object->IsBeingDestroyed()) return;
  object->Destroy();
  onClosed(watchedToTheEnd);
}

void RealTimeLoop::OnBeforeDraw() {
  const auto phase = static_cast<float>(std::fmod(Time().real / seconds, 1));
  // To and fro, the share runs 0, 0.5, 1, 0.5 at phases 0, 1/4, 1/2, 3/4. Otherwise it climbs
  // evenly and jumps back to 0.
  const float share = toAndFro ? (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2 : phase;
  object->SetOffset(home_ + by * share);
  object->SetLocalAngles(turn * share);
}

}  // namespace engine
