/*
 * Times the checks of a rotating view: at every 30th frame while nothing is found, and when the
 * interval has run out.
 */
#include "promotion/views/rotating_view.h"

#include "engine/core/core.h"

namespace PromotSystem {

COMPONENT(RotatingView, engine::Component, FIELDS(itemRoot, updateTimeInterval), METHODS(CheckInfoState));

constexpr int kFramesBetweenChecks = 30;

void RotatingView::Poll() {
  const bool rotates = updateTimeInterval > 0;
  if ((waitToShow && engine::Time().frame % kFramesBetweenChecks == 0) || (rotates && updateTimeLeft <= 0)) {
    CheckInfoState();
  } else if (rotates) {
    updateTimeLeft -= engine::Time().unscaledStep;
  }
}

bool RotatingView::NoteCheck(bool found, bool isShownAlready) {
  waitToShow = !found;
  updateTimeLeft = updateTimeInterval;
  // A check that finds nothing leaves ignoreCheckSameInfo set, so the next find is still
  // displayed.
  return found && (std::exchange(ignoreCheckSameInfo, false) || !isShownAlready);
}

}  // namespace PromotSystem
