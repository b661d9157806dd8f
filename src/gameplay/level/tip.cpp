/*
 * Freezes the game under a tutorial card, then destroys the card and restores the speed on the
 * first tap or driving key after the reading time. WantsTipGone also serves the tip card nodes of
 * the mission chain.
 */
#include "gameplay/level/tip.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "shell/time/time_manager.h"

namespace gameplay {

COMPONENT(Tip, engine::Component, FIELDS(readOver));

bool WantsTipGone() {
  using enum engine::Key;
  const auto wentDown = [](engine::Key key) { return engine::Input().WentDown(key); };
  return engine::Input().TouchBegan() || std::ranges::any_of(std::array{Enter, Space, Up, W}, wentDown);
}

void Tip::OnFirstFrame() {
  shell::TimeManager::SetScale(0);
  // This timer must run on unscaled time, as the game's own stands still here.
  tween::After(this, kTipReadingSeconds, [this] { readOver = true; });
}

void Tip::OnFrame() {
  if (!readOver || !WantsTipGone()) return;
  object->Destroy();
  shell::TimeManager::SetScale(1);
}

}  // namespace gameplay
