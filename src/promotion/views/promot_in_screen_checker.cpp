/*
 * Adds up unscaled time while every check point lies inside the screen, and starts again from zero
 * when one leaves.
 */
#include "promotion/views/promot_in_screen_checker.h"

#include "engine/core/core.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace PromotSystem {

COMPONENT(PromotInScreenChecker, engine::Component, FIELDS(requireInScreenDuration, checkPointList));

namespace {

// The point's own origin is tested, and the bounds are exclusive: on a screen 1080 wide, x = 0 and
// x = 1080 are both outside. An unset point counts as off screen.
bool IsOnScreen(const ObjectRef& point) {
  if (!point) return false;
  const engine::Vec2 screenPoint = engine::LocalToScreen(*point, engine::Vec2(0));
  const engine::Vec2 screenSize = engine::TheScreen().Size();
  return screenPoint.x > 0 && screenPoint.x < screenSize.x && screenPoint.y > 0 &&
         screenPoint.y < screenSize.y;
}

}  // namespace

bool PromotInScreenChecker::CheckInScreen() const {
  return engine::Canvas::RootOf(*object) && std::ranges::all_of(checkPointList, IsOnScreen);
}

void PromotInScreenChecker::OnFrame() {
  // Once the required time is reached the result holds, even if the card leaves, until
  // ResetCheckInScreen.
  if (hasDisplayedInScreen()) return;
  currentInScreenDuration = CheckInScreen() ? currentInScreenDuration + engine::Time().unscaledStep : 0;
}

}  // namespace PromotSystem
