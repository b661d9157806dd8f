#pragma once

#include "promotion/views/view_parts.h"

namespace PromotSystem {

/// A view that waits until the manager has something for it, and then moves on at intervals.
class RotatingView : public engine::Component {
 public:
  ObjectRef itemRoot;             ///< active while there is something to show
  float updateTimeInterval = 20;  ///< unscaled seconds; 0 or less never moves on

  /// Asks the manager what to show now.
  virtual void CheckInfoState() = 0;

 protected:
  /// Checks when it is time to. Call it in every frame.
  void Poll();
  /// Notes a check's result and restarts the interval. True when what was found has to be displayed.
  bool NoteCheck(bool found, bool isShownAlready);

  bool ignoreCheckSameInfo = true;  ///< the next check displays even what is shown already

 private:
  void OnDisabled() override { ignoreCheckSameInfo = true; }

  bool waitToShow = true;
  float updateTimeLeft = 0;
};

}  // namespace PromotSystem
